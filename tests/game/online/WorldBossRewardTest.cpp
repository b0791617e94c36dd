/*
 * Checks the rewards of a boss battle: the weighted draw of one column, the number of draws for
 * the health steps passed, the parsing and summing of reward texts, and the checks that refuse bad
 * tables. The tables are built in memory, with rewards chosen so that the resulting amounts reveal
 * which column won or how many draws were made. The last test covers lookups in the boss
 * configuration.
 */
#include "game/online/WorldBossReward.h"
#include "engine/platform/Random.h"
#include "game/online/WorldBossConfig.h"

#include "support/EngineTest.h"

namespace {

using BossRewards = EngineTest;

HpStage Weights(std::vector<int> weights)
{
    return {.index = 1, .stage = std::move(weights)};
}

// How often each column wins in `draws` draws.
std::map<int, int> Tally(const HpStage& stage, int draws)
{
    WorldBossReward table;
    for (int i = 0; i < int(stage.stage.size()); ++i)
        table.stageReward.push_back(fmt::format("coins_{}", i));
    std::map<int, int> wins;
    for (int i = 0; i < draws; ++i)
        ++wins[table.getRandomReward(stage)->rewardNum];
    return wins;
}

TEST_F(BossRewards, EachColumnWinsInProportionToItsWeight)
{
    // The fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance
    // from run to run.
    Random::Seed(7);
    using Wins = std::map<int, int>;
    // When no column has weight, the draw falls to the first.
    EXPECT_EQ(Tally(Weights({0, 0, 0}), 50), (Wins{{0, 50}}));
    EXPECT_EQ(Tally(Weights({0, 1, 0}), 50), (Wins{{1, 50}}));
    const Wins ends = Tally(Weights({1, 0, 0, 1}), 1000);
    // Just the two ends may appear: a column of weight 0 between others must never win.
    EXPECT_EQ(ends.size(), 2);
    EXPECT_NEAR(ends.at(0), 500, 60);
    EXPECT_NEAR(ends.at(3), 500, 60);
    // Weight 3 out of 4 should win about 1500 of the 2000 draws.
    const Wins uneven = Tally(Weights({1, 3}), 2000);
    EXPECT_NEAR(uneven.at(1), 1500, 80);
}

TEST_F(BossRewards, ABattleDrawsOnceForEachHealthStepThatItPassed)
{
    WorldBossReward table;
    table.stageReward = {"coins_1"};
    // Three stages of four health steps, each step with a single possible reward of one coin, so
    // the coins paid equal the draws made.
    for (const int steps : {4, 4, 4})
        table.BossStages.push_back(
            {.index = int(table.BossStages.size()) + 1, .HpStages = std::vector<HpStage>(steps, Weights({1}))});
    const auto draws = [&](int mainStep, int subStep) {
        const auto rewards = table.getActivityReward(mainStep, subStep);
        return rewards.empty() ? 0 : rewards.at(ActivityRewardType::coins);
    };
    using Case = std::array<int, 3>;
    // Earlier stages count in full and the current one up to subStep, held between 0 and 4: stage
    // 3 at step 2 gives 4 + 4 + 2 = 10, and at step -1 gives 8. A stage beyond the last pays all
    // 12, and one below 1 pays nothing.
    for (const auto& [mainStep, subStep, expected] : {Case{0, 3, 0}, Case{-2, 3, 0}, Case{1, 0, 0}, Case{1, 3, 3},
                                                      Case{1, 9, 4}, Case{3, 2, 10}, Case{3, -1, 8}, Case{7, 9, 12}})
        EXPECT_EQ(draws(mainStep, subStep), expected) << mainStep << ", " << subStep;
    EXPECT_TRUE(table.getActivityReward(0, 2).empty());
}

TEST_F(BossRewards, RewardTextsAddUpByType)
{
    WorldBossReward table{.stageReward = {"iron_100"}, .BossStages = {{1, {Weights({1}), Weights({1})}}}};
    EXPECT_EQ(table.getActivityReward(1, 2), (std::map<ActivityRewardType, int>{{ActivityRewardType::iron, 200}}));
    const auto coins = ActivityReward::Parse("coins_30");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->Type, ActivityRewardType::coins);
    EXPECT_EQ(coins->rewardNum, 30);
    EXPECT_EQ(ActivityReward::Parse("giantPoints_4")->Type, ActivityRewardType::giantPoints);
    // In turn: no separator, an unknown type, no number, and something that is not a number.
    for (const char* malformed : {"coins", "gold_3", "iron_", "iron_x"})
        EXPECT_FALSE(ActivityReward::Parse(malformed)) << malformed;
}

TEST_F(BossRewards, TablesThatTheDrawOrTheStepsWouldMisreadAreRefused)
{
    // Builds a fresh valid pair of tables on every call, so that damage done for one case cannot
    // reach the next. Steps 1 and 2 share the score 100, which shows that equal scores are
    // allowed.
    const auto sound = [] {
        WorldBossReward stages;
        for (int i = 0; i < 15; ++i)
            stages.stageReward.push_back(fmt::format("iron_{}", i + 1));
        for (int stage = 1; stage <= 2; ++stage)
            stages.BossStages.push_back({stage, {Weights(std::vector(15, 1)), Weights(std::vector(15, 2))}});
        return std::pair{stages, std::vector<WorldBossRankReward>{{1, 100, 5}, {2, 100, 10}, {3, 300, 20}}};
    };
    EXPECT_NO_THROW(std::apply(CheckBossTables, sound()));
    EXPECT_NO_THROW(CheckBossTables({}, {}));

    using Spoil = std::function<void(WorldBossReward&, std::vector<WorldBossRankReward>&)>;
    // Each case damages one thing and names a part of the message it must cause. A score of 99 in
    // the last one falls below the 100 of the step before it.
    const std::vector<std::pair<std::string, Spoil>> cases{
        {"boss stage 2 comes where 1 belongs",
         [](auto& stages, auto&) { stages.BossStages.erase(stages.BossStages.begin()); }},
        {"boss stage 1 comes where 2 belongs", [](auto& stages, auto&) { stages.BossStages[1].index = 1; }},
        {"weighs 14 rewards, not 15", [](auto& stages, auto&) { stages.BossStages[1].HpStages[0].stage.pop_back(); }},
        {"must list 15 rewards", [](auto& stages, auto&) { stages.stageReward.pop_back(); }},
        {"\"gold_5\" is not", [](auto& stages, auto&) { stages.stageReward[3] = "gold_5"; }},
        {"step 3 comes where 2 belongs", [](auto&, auto& steps) { steps.erase(steps.begin() + 1); }},
        {"step 3 is below", [](auto&, auto& steps) { steps[2].score = 99; }},
    };
    for (const auto& [message, spoil] : cases) {
        auto [stages, steps] = sound();
        spoil(stages, steps);
        EXPECT_THAT([&] { CheckBossTables(stages, steps); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)))
            << message;
    }
}

TEST(WorldBossConfig, LookupsAnswerTheFirstMatchOrNone)
{
    WorldBossConfig boss;
    boss.skills = {{.skillState = "DashState", .skillCD = 4}, {.skillState = "DashState", .skillCD = 9}};
    boss.worldBossProperties.resize(2);
    boss.worldBossProperties[1].summonerDatas = {{.SummonID = "Summon_A1", .hp = 3}, {.SummonID = "Summon_A1"}};
    // Two skills share this name, and the first, with 4, is the answer.
    EXPECT_EQ(boss.FindSkillInfo("DashState")->skillCD, 4);
    // A name must match in full; a beginning is not enough.
    EXPECT_EQ(boss.FindSkillInfo("Dash"), nullptr);
    EXPECT_EQ(boss.FindProperty(1), &boss.worldBossProperties[1]);
    // Positions count from 0, so with two entries both 2 and -1 are outside and give a null
    // pointer.
    EXPECT_EQ(boss.FindProperty(2), nullptr);
    EXPECT_EQ(boss.FindProperty(-1), nullptr);
    EXPECT_EQ(boss.FindProperty(1)->FindSummonData("Summon_A1")->hp, 3);
    EXPECT_EQ(boss.FindProperty(0)->FindSummonData("Summon_A1"), nullptr);
}

} // namespace
