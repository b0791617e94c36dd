/*
 * Sends requests to the chosen game server and hands the text of each answer to a reader. Get and
 * Post build the address with CleanUrl, which rests on BaseUrl, and start Fetch, which polls the
 * transfer once a frame. Its result goes through ReadEnvelope, and a failure at either stage
 * reaches the caller as the same error answer. The server is chosen anew for each address, so a
 * change of server takes effect with the next request.
 */
#include "game/core/Http.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "game/core/GameSettings.h"
#include "game/data/PlayerData.h"

#include <algorithm>

namespace {

struct BuiltInServer {
    std::function<std::string()> address;
};

std::string ChosenServer()
{
    if (PlayerData::IsLoaded() && !PlayerData::Get().requestUrl.empty())
        return PlayerData::Get().requestUrl;
    if (!GameSettings::Get().serverUrl.empty())
        return GameSettings::Get().serverUrl;
    const auto& builtIn = Service<BuiltInServer>().address;
    return builtIn ? builtIn() : std::string();
}

HttpRequest MakeRequest(const std::string& address, const std::optional<std::string>& body)
{
    HttpRequest request{.url = address};
    if (body) {
        request.method = HttpMethod::Post;
        request.body = *body;
        request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    }
    request.headers.emplace_back("platform", "1");
    request.headers.emplace_back("appVersion", Device::ApplicationVersion());
    return request;
}

} // namespace

std::string Http::BaseUrl()
{
    // A scheme, a bare host and the closing slash make three slashes, so the slash must be added
    // before the count. With a path there are four or more, and the address is kept.
    std::string address = ChosenServer();
    if (address.empty())
        return address;
    if (!address.ends_with('/'))
        address += '/';
    constexpr int slashesWithoutPath = 3;
    return std::ranges::count(address, '/') == slashesWithoutPath ? address + "api/" : address;
}

void Http::SetBuiltInServer(std::function<std::string()> address)
{
    Service<BuiltInServer>().address = std::move(address);
}

void Http::TurnToSecondServer()
{
    // ChosenServer looks at `requestUrl` first, so this overrides the other sources. It writes to
    // the player's record, which must be loaded.
    if (const std::string& second = GameSettings::Get().secondServerUrl; !second.empty())
        PlayerData::Get().requestUrl = second;
}

std::string Http::CleanUrl(std::string_view url)
{
    if (url.empty())
        return {};
    if (url.starts_with('/'))
        url.remove_prefix(1);
    const std::string base = BaseUrl();
    // An address that already holds the base is kept as it is, so a full one can be passed too.
    return Contains(url, base) ? std::string(url) : base + std::string(url);
}

std::string Http::Query(const JsonMap& data)
{
    std::string query;
    // With a=1 and b=2 this gives "?a=1&b=2", and with no data nothing at all, so the result can
    // be appended as it is.
    for (const auto& [key, value] : data)
        query += fmt::format("{}{}={}", query.empty() ? '?' : '&', HttpClient::Escape(key),
                             HttpClient::Escape(value.Text()));
    return query;
}

// Neither the query, the body nor the answer is logged: they hold the player's id, which is the only credential.
Routine Http::Fetch(std::string address, std::optional<std::string> body, OnText done)
{
    // The address and the body are taken by value because the routine outlives the call that made
    // it.
    const HttpTask task = HttpClient::Start(MakeRequest(address, body));
    while (!task.IsDone())
        co_await NextFrame();

    const HttpResponse& response = task.Response();
    if (!response.IsSuccess())
        Log::Warning("{}: {}", address.substr(0, address.find('?')),
                     response.failure == HttpFailure::None ? fmt::format("HTTP {}", response.status) : response.error);
    // The view points into the response, which lives as long as this routine, so `done` must copy
    // what it wants to keep. ReadEnvelope takes the empty view as a failure.
    done(response.IsSuccess() ? std::string_view(response.body) : std::string_view());
}

bool Http::ReadEnvelope(std::string_view text, const FieldList& envelope)
{
    if (text.empty())
        return false;
    try {
        const Value answer = Value::ParseJson(text);
        ReadContext context{.strict = false};
        envelope.Read(answer, context);
        // Without this check a JSON object lacking a code would pass with the default one. On
        // false, Reader replaces the whole answer, so fields already filled do not leak out.
        return answer.Find("code") != nullptr;
    } catch (const DataError&) {
        Log::Warning("the server's answer does not have the shape asked for");
        return false;
    }
}
