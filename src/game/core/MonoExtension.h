#pragma once

#include "game/core/Http.h"
#include "game/ui/RequestVeil.h"

// Requests as features make them: with the loading veil, and with failures told to the player. A request ends
// unanswered when its host `mono` is hidden or destroyed, so the callback may capture the host, and an answer that must
// not be lost needs a host that stays, such as GameManager.
class MonoExtension {
public:
    // With `showTips` a failure shows a toast before `res` hears of it, and a server that does not know the player is
    // answered by asking the second one, once.
    template <class T>
    static void Post(Component& mono, std::string url, JsonMap data, OnAnswer<T> res, bool showTips = true,
                     bool showLoading = true)
    {
        Send<T>({mono, std::move(url), std::move(data), showTips, showLoading}, std::move(res));
    }

    // What a failure says to the player: the text of its code, or else the server's own words.
    static std::string Explain(const ResponseStatus& failure);

    // Hands on every answer as it is.
    template <class T>
    static void Get(Component& mono, std::string_view url, const JsonMap& data, OnAnswer<T> res,
                    bool showLoading = false)
    {
        const auto answered = [res, hold = RequestVeil::RaiseIf(showLoading)](const ResponseBody<T>& answer) {
            RequestVeil::Lift();
            if (res)
                res(answer);
        };
        mono.StartRoutine(Http::Get<T>(url, data, answered));
    }

private:
    struct Posting {
        Ref<Component> host;
        std::string url;
        JsonMap data;
        bool showTips, showLoading, isRepeat = false;
    };

    template <class T>
    static void Send(Posting post, OnAnswer<T> res)
    {
        const auto answered = [post, res,
                               hold = RequestVeil::RaiseIf(post.showLoading)](const ResponseBody<T>& answer) {
            RequestVeil::Lift();
            if (const std::optional<Posting> repeat = Review(post, answer))
                Send<T>(*repeat, res);
            else if (res)
                res(answer);
        };
        post.host->StartRoutine(Http::Post<T>(post.url, post.data, answered));
    }

    // Tells the player of a failure, or answers the request to send in this one's place.
    static std::optional<Posting> Review(Posting post, const ResponseStatus& answer);
};
