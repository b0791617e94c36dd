#pragma once

#include "game/core/MonoExtension.h"
#include "game/economy/GameManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// A request that spends on the game server, such as a redeem code or a purchase with the server's arena points. Its
// claim is kept in a record from before the request leaves until the server has answered it for good, so that a kill
// or a lost answer leaves it to be asked again, at the latest at the next start. The request carries the claim's key,
// and the server answers a repeat of a key as it answered the first time, spending nothing more; so the game pays once,
// on whichever answer it hears first.
namespace ServerClaim {

// 32 small hexadecimal digits from the system's randomness: a claim's key, or an asker, that no other game makes. Not
// from the game's seeded random numbers, which repeat from game to game.
std::string NewKey();

// Whether an answer settles the claim: the server answered, with its data or with a refusal, which changes nothing
// there. A failure to hear it, whatever the server did, leaves the claim to be asked again.
bool Settles(const ResponseStatus& answer);

// How the path is asked: most with a POST, whose failures the request layer tells; an advert's arena ticket with a GET,
// whose every answer comes to `answered` as it is.
enum class Method { Post, Get };

// Takes the claim of `key` out of `claims`: nothing when it is gone already, as for a second answer to the same key.
template <class Claim>
std::optional<Claim> Take(std::vector<Claim>& claims, const std::string& key)
{
    const auto found = std::ranges::find(claims, key, &Claim::key);
    if (found == claims.end())
        return std::nullopt;
    Claim taken = std::move(*found);
    claims.erase(found);
    return taken;
}

namespace Detail {

// The frame that made the claim saves it at its end, and the request leaves in a later one.
template <class T>
Routine SendAfterTheSave(std::string path, JsonMap data, OnAnswer<T> answered, bool showLoading, Method method)
{
    co_await NextFrame();
    if (method == Method::Get)
        MonoExtension::Get<T>(GameManager::Instance(), path, data, std::move(answered), showLoading);
    else
        MonoExtension::Post<T>(GameManager::Instance(), std::move(path), std::move(data), std::move(answered), true,
                               showLoading);
}

} // namespace Detail

// Saves the records, which hold the claim by now, and sends `data`, which holds its key, once they are written.
// `answered` hears the answer on the main thread, also when no panel is left to show it.
template <class T>
void Send(std::string path, JsonMap data, OnAnswer<T> answered, bool showLoading, Method method = Method::Post)
{
    GameManager::SaveWithoutWaiting();
    GameManager::Instance().StartRoutine(
        Detail::SendAfterTheSave<T>(std::move(path), std::move(data), std::move(answered), showLoading, method));
}

} // namespace ServerClaim
