#pragma once

#include "engine/render/Sprite.h"
#include "game/progression/DailyMissonType.h"

struct EachDailyMission {
    void Fields(FieldList& fields) { FIELDS(name, type, reachCount, liveness, icon); }

    std::string name;
    DailyMissonType type = DailyMissonType::InVaild;
    int reachCount = 0, liveness = 0;
    Sprite icon;
};

// The daily missions and the chests that their liveness opens.
struct DailyMissionConfig_AssetItem {
    void Fields(FieldList& fields) { FIELDS(eachDailyMission, claim_sprite, unclaim_sprite, award, liveness); }
    void Init();

    std::vector<EachDailyMission> eachDailyMission;
    Sprite claim_sprite, unclaim_sprite;
    // Chest k holds award[k - 1] diamonds and opens at liveness[k]. The last threshold also caps a day's liveness.
    std::vector<int> award, liveness;

    OrderedMap<DailyMissonType, EachDailyMission> dailyMissionDict;
    // From a chest's threshold, as text, to its diamonds.
    OrderedMap<std::string, int> awardDict;
};
