#pragma once

#include "engine/base/JsonMap.h"
#include "engine/scene/Routine.h"
#include "protocol/ResponseBody.h"

#include <functional>

template <class T>
using OnAnswer = std::function<void(const ResponseBody<T>&)>;

// Speaks to the game server. Features call it through MonoExtension or a panel's DoPost and DoGet.
//
// Whatever keeps an answer from being read arrives as code 400: no connection, an HTTP error, 15 seconds of silence, a
// text that is no envelope, or a success without its data. So after IsSuccess `data` is there, unless T is NoData or
// an optional.
class Http {
public:
    // The player's own `requestUrl`, else the `serverUrl` of the settings, else that of the built-in server, which is
    // never saved. It ends in a slash, and a bare host gets the path "/api/". Empty when there is no server at all.
    static std::string BaseUrl();
    // `address` is asked whenever a request goes to the built-in server, so it can start that on first use.
    static void SetBuiltInServer(std::function<std::string()> address);
    // Moves the player to the `secondServerUrl` of the settings for good, if there is one.
    static void TurnToSecondServer();
    // The full address of an endpoint.
    static std::string CleanUrl(std::string_view url);

    // Stopping the routine cancels the request.
    template <class T>
    static Routine Get(std::string_view url, const JsonMap& data, OnAnswer<T> response)
    {
        return Fetch(CleanUrl(url) + Query(data), std::nullopt, Reader<T>(std::move(response)));
    }
    template <class T>
    static Routine Post(std::string_view url, const JsonMap& data, OnAnswer<T> response)
    {
        return Fetch(CleanUrl(url), ToJson(data), Reader<T>(std::move(response)));
    }

private:
    // Gets the answer's text, which is empty when none came.
    using OnText = std::function<void(std::string_view)>;

    template <class T>
    static OnText Reader(OnAnswer<T> response)
    {
        return [response = std::move(response)](std::string_view text) {
            constexpr bool needsData = !std::same_as<T, NoData> && !std::convertible_to<std::nullopt_t, T>;
            ResponseBody<T> answer;
            if (!ReadEnvelope(text, FieldsOf(answer)) || (needsData && answer.IsSuccess() && !answer.data))
                answer = ResponseBody<T>(ErrorCode::HttpError);
            if (response)
                response(answer);
        };
    }

    static std::string Query(const JsonMap& data);
    // A POST when there is a body.
    static Routine Fetch(std::string address, std::optional<std::string> body, OnText done);
    static bool ReadEnvelope(std::string_view text, const FieldList& envelope);
};
