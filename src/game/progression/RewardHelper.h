#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "game/progression/GameRewardType.h"

class PendingGrant;

// How rewards are paid and shown. `coe` is minutes of income for Coin, an id for Giant, and otherwise the amount.
class RewardHelper {
public:
    // Pays at once, with a fixed reason whatever `getType` says. An amount that is no 32-bit integer, or a giant that
    // the table lacks, pays nothing and logs an error.
    static void GainReward(GameRewardType rewardType, const std::string& coe, std::string_view getType = {});
    // Sends the kind's icons from a point of the world to their counter, and pays the grant as they land. InCliam is
    // set meanwhile. Nothing flies for a giant, which is paid at once.
    static void Fly(GameRewardType rewardType, Vec3 from, const PendingGrant& grant);

    static Sprite GetIcon(GameRewardType rewardType, const std::string& coe);
    static std::string GetDes(GameRewardType rewardType, const std::string& coe);
    // The template of the flying icons, empty for a giant, and the point of the main screen where they land.
    static std::string_view GetPrefabPath(GameRewardType rewardType);
    static Vec3 GetTargetTrans(GameRewardType rewardType);
};
