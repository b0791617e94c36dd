#pragma once

#include "engine/base/Enumeration.h"
#include "engine/base/Fields.h"

#include <map>

ENUMERATION(ActivityRewardType, (coins, 0), (iron, 1), (giantPoints, 2));

// One prize: coins are minutes of the current income.
struct ActivityReward {
    void Fields(FieldList& fields) { FIELDS(Type, rewardNum); }

    // From a text such as "iron_20". Null for one of another form.
    static std::optional<ActivityReward> Parse(std::string_view stage);

    ActivityRewardType Type = ActivityRewardType::coins;
    int rewardNum = 0;
};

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

    // Each reward wins in proportion to its weight; when all weigh nothing, the first wins. Null when the winner's text
    // is malformed, or the stage names no reward.
    std::optional<ActivityReward> getRandomReward(const HpStage& stage) const;
    // One draw for each health step of the boss stages before `mainStep`, and for the first `subStep` of that one.
    // Boss stages are numbered from 1.
    std::map<ActivityRewardType, int> getActivityReward(int mainStep, int subStep) const;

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

// Throws DataError unless the tables can be drawn from and looked up as the game does: boss stages numbered 1, 2, 3 ...
// in order, each health stage weighing every one of the rewards (15 or none), every reward a type, an underscore and a
// number, and score steps numbered 1, 2, 3 ... in order, their thresholds never falling.
void CheckBossTables(const WorldBossReward& stages, const std::vector<WorldBossRankReward>& steps);
