#pragma once

#include "game/progression/GameRewardType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct BoxItem;
struct RedeemData;

// An item of a redeemed package that has been checked.
struct RedeemReward {
    // None when any item cannot be paid: a malformed key, an unknown giant, a count that is not positive or an amount
    // that would overflow. Kinds that the game does not know are left out.
    static std::optional<std::vector<RedeemReward>> Check(const std::vector<BoxItem>& tools);

    void Pay() const;

    // What the panel hears of a code that the server answered: the answer, and the rewards paid, none when nothing
    // could be.
    using Answered = std::function<void(const RedeemData& answer, const std::optional<std::vector<RedeemReward>>&)>;
    // Sends a code to the server as a claim (see ServerClaim) and pays its package, and saves, as soon as the answer
    // comes, whatever has become of the panel; `answered` then hears of it. A code sent before and not yet heard is
    // asked for again with its first key.
    static void Redeem(const std::string& code, Answered answered);
    // Asks again for the codes whose answers were never heard; run at the start.
    static void AskAgain();

    GameRewardType type;
    // For a giant, its id.
    int amount;
};
