#pragma once

#include "game/cards/EffectType.h"

#include <algorithm>
#include <vector>

// The effect of one owned giant or active group, at its star.
struct AdditionData {
    bool Targets(int target) const { return std::ranges::count(fixedCoe, target) > 0; }

    // The description's template, in the language of the time when the bonuses were built.
    std::string des;
    std::vector<int> fixedCoe;
    double coe1 = 0, coe2 = 0;
    int star = 0;
    EffectType type{};
    // The one that it does not come from is "null".
    std::string giantId = "null", groupId = "null";
};
