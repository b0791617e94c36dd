#pragma once

#include "game/progression/GameRewardType.h"

#include <optional>
#include <vector>

struct BoxItem;

// An item of a redeemed package that has been checked.
struct RedeemReward {
    // None when any item cannot be paid: a malformed key, an unknown giant, a count that is not positive or an amount
    // that would overflow. Kinds that the game does not know are left out.
    static std::optional<std::vector<RedeemReward>> Check(const std::vector<BoxItem>& tools);

    void Pay() const;

    GameRewardType type;
    // For a giant, its id.
    int amount;
};
