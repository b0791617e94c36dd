#pragma once

#include "game/data/WarData.h"

#include <algorithm>

// Questions about the war map that need no map.
class WarUtils {
public:
    // A carrot is ripe.
    static bool CanHarvest()
    {
        return std::ranges::any_of(WarData::Get().foodStateDict, [](const auto& field) { return field.second; });
    }
};
