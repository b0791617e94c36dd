#pragma once

#include "engine/base/Fields.h"

// The weight of each of WorldBossReward's rewards at one step of the boss's health.
struct HpStage {
    void Fields(FieldList& fields) { FIELDS(index, stage); }

    int index = 0;
    std::vector<int> stage;
};

struct BossStage {
    void Fields(FieldList& fields) { FIELDS(index, HpStages); }

    int index = 0;
    std::vector<HpStage> HpStages;
};

// What a battle against the boss can earn.
struct WorldBossReward {
    void Fields(FieldList& fields) { FIELDS(stageReward, BossStages); }

    // Such as "iron_20".
    std::vector<std::string> stageReward;
    std::vector<BossStage> BossStages;
};

// One step of the boss score, numbered from 1.
struct WorldBossRankReward {
    void Fields(FieldList& fields) { FIELDS(id, score, reward); }

    int id = 0;
    double score = 0;
    int reward = 0;
};
