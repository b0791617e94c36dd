#pragma once

#include "engine/base/Enumeration.h"

#include <string>
#include <vector>

// The names are the columns of the mission table, and the descriptions are words. Nothing counts toward PassLevel and
// MaxLevelSoldier, so an epoch that had one would never end.
ENUMERATION(MainMissionType, (Null, 0), (Tech, 1, "研发科技数"), (PassLevel, 2, "通过关卡数"),
            (UnlockMiricle, 3, "解锁奇迹数"), (MaxLevelSoldier, 4, "满级兵种数"), (RevolutionCount, 5, "变革次数"));

struct MainMissionConfig {
    MainMissionType type = MainMissionType::Null;
    int reachCount = 0;
    // For UnlockMiricle, the miracles on the epoch's maps.
    std::vector<int> miracleId;
};

struct MMRewardConfig {
    double rate = 0;
    int diamondCount = 0;
};
