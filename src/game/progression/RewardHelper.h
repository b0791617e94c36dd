#pragma once

#include "engine/render/Sprite.h"
#include "game/progression/GameRewardType.h"

// How rewards are shown. `coe` is minutes of income for Coin, an id for Giant, and otherwise the amount.
class RewardHelper {
public:
    static Sprite GetIcon(GameRewardType rewardType, const std::string& coe);
    static std::string GetDes(GameRewardType rewardType, const std::string& coe);
};
