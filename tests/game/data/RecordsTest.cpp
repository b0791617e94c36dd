/*
 * Checks the rules by which the saved records change: balances never fall below zero, industries
 * and revolutions advance in step, waits follow the clock and progress stays within its bounds.
 * SetUp launches the game and loads the records before every test, and the tests then work
 * directly on the shared record objects. Time is moved with Clock::Advance, so no test really
 * waits.
 */
#include "game/data/Records.h"

#include "game/GameTest.h"
#include "game/cards/GiantDraw.h"
#include "game/data/SavedTime.h"

namespace {

class Records : public GameTest {
protected:
    void SetUp() override
    {
        Launch();
        LoadRecords();
    }
};

TEST_F(Records, ABalanceCanBeSpentToZeroAndNoFurther)
{
    PlayerData& player = PlayerData::Get();
    Object counter;
    std::vector<int> shown;
    Game().OnDiamondChangeCb.Add(&counter, [&](int balance) { shown.push_back(balance); });
    player.GainDiaond(5, "test");
    EXPECT_FALSE(player.ConsumeDiamonds(6, "test"));
    EXPECT_TRUE(player.ConsumeDiamonds(5, "test"));
    // The refused attempt to spend 6 does not notify the listeners, so they see just the gain and
    // the last purchase.
    EXPECT_THAT(shown, testing::ElementsAre(5, 0));

    CardData::Get().GainPoint(5, "test");
    EXPECT_FALSE(CardData::Get().ConsumePoint(6));
    EXPECT_TRUE(CardData::Get().ConsumePoint(5));
    ArenaData::Get().GainPoint(5, "test");
    EXPECT_FALSE(ArenaData::Get().CostPoint(
        6, [] { ADD_FAILURE(); }, "test"));
    EXPECT_TRUE(ArenaData::Get().CostPoint(5, {}, "test"));
}

// Every way of taking from a balance, or of adding a negative amount to it: what is refused changes nothing and logs
// an error; a take-back that must go on takes what is there.
TEST_F(Records, NoTakeBackLeavesABalanceBelowZero)
{
    struct Case {
        const char* name;
        // Refers to the live record field, so the loop can reset it and read it through the case
        // even though the case is const.
        int& balance;
        std::function<void()> change;
        int after;
        // Stands for one expected error in the log. Taking back 6 of 5 points sets it too,
        // although that change goes ahead and leaves 0.
        bool refused;
    };
    PlayerData& player = PlayerData::Get();
    CardData& cards = CardData::Get();
    ArenaData& arena = ArenaData::Get();
    const Case cases[] = {
        {"iron spent in full", player.budget, [&] { EXPECT_TRUE(player.ConsumeBudget(5, "test")); }, 0, false},
        {"iron overspent", player.budget, [&] { EXPECT_FALSE(player.ConsumeBudget(6, "test")); }, 5, true},
        {"iron spent negatively", player.budget, [&] { EXPECT_FALSE(player.ConsumeBudget(-1, "test")); }, 5, true},
        {"iron gained negatively", player.budget, [&] { player.GainBudget(-6, "test"); }, 5, true},
        {"diamonds overspent", player.diamond, [&] { player.ConsumeDiamond(6, "test"); }, 5, true},
        {"diamonds spent negatively", player.diamond, [&] { EXPECT_FALSE(player.ConsumeDiamonds(-1, "test")); }, 5,
         true},
        {"diamonds gained negatively", player.diamond, [&] { player.GainDiaond(-6, "test"); }, 5, true},
        {"diamonds granted negatively", player.diamond, [&] { Game().GetDiamand(-6, "test"); }, 5, true},
        {"diamonds paid negatively", player.diamond, [&] { EXPECT_FALSE(Game().CostDiamand(-1, {}, "test")); }, 5,
         true},
        {"giant points gained negatively", cards.giantPoint, [&] { cards.GainPoint(-6, "test"); }, 5, true},
        {"giant points spent negatively", cards.giantPoint, [&] { EXPECT_FALSE(cards.ConsumePoint(-1)); }, 5, true},
        {"giant points taken back", cards.giantPoint, [] { GiantDraw::TakeBack({}, 3); }, 2, false},
        {"more giant points taken back than are left", cards.giantPoint, [] { GiantDraw::TakeBack({}, 6); }, 0, true},
        {"giant points taken back negatively", cards.giantPoint, [] { GiantDraw::TakeBack({}, -1); }, 5, true},
        {"arena points gained negatively", arena.CompetitivePoints, [&] { arena.GainPoint(-6, "test"); }, 5, true},
        {"arena points spent negatively", arena.CompetitivePoints,
         [&] {
             EXPECT_FALSE(arena.CostPoint(
                 -1, [] { ADD_FAILURE(); }, "test"));
         },
         5, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases share their balances, so each starts from 5 again.
        each.balance = 5;
        each.change();
        EXPECT_EQ(each.balance, each.after);
        // Taking the errors also empties the log, so one case cannot affect the next.
        EXPECT_THAT(log.TakeErrors(), testing::SizeIs(each.refused ? 1 : 0));
    }
}

TEST_F(Records, AnEpochChangeEndsWithTheTenthDistinctIndustry)
{
    PlayerData& player = PlayerData::Get();
    player.EnterNewEpoch();
    // Eleven calls but nine distinct industries: if repeats counted, the change would be over too
    // early.
    for (const int id : {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9})
        player.RefreshIndustryRevolution(id);
    EXPECT_TRUE(player.inRevolution);
    player.RefreshIndustryRevolution(10);
    EXPECT_FALSE(player.inRevolution);
    EXPECT_EQ(player.epoch, 2);
}

TEST_F(Records, TheLastTwoIndustriesWaitForWarLevels)
{
    PlayerData& player = PlayerData::Get();
    for (int passed = 0; passed <= 2; ++passed) {
        MainMissionData::Get().passLevelCount = passed;
        // The unlock state is a record of its own and has to be written again after the level
        // count has changed.
        player.RecordUnlockState();
        // At zero levels, industries up to 8 are open; the first level adds 9 and the second 10.
        // The number 11, past the last industry, always counts as unlocked.
        for (int id = 0; id <= 11; ++id)
            EXPECT_EQ(player.GetUnlockState(id), id <= 8 + passed || id == 11) << id << " after " << passed;
    }
}

TEST_F(Records, ThresholdsGrowBySkipsAndRevolutions)
{
    // The first threshold is 10 to the power of 12. Each raise multiplies it by the scale of 4,
    // giving 4e12 and then 1.6e13.
    Config::Get().RevolutionStartUnit = 12;
    Config::Get().RevolutionThresholdScale = 4;
    PlayerData& player = PlayerData::Get();
    EXPECT_EQ(player.getNextRevolutionPower().ToString(), "1e12");
    Game().cacheRevolutionBonus = 77;
    // A skip is counted and keeps the bonus cached in the game. The raise without a skip further
    // down clears the count and goes back to the configured constant.
    player.raiseTechnologyLevel(true);
    EXPECT_EQ(player.getNextRevolutionPower().ToString(), "4e12");
    EXPECT_EQ(player.skipThresholdCount, 1);
    EXPECT_EQ(player.getCacheRevolutionBonus(), 77);
    player.raiseTechnologyLevel(false);
    EXPECT_EQ(player.getNextRevolutionPower().ToString(), "1.6e13");
    EXPECT_EQ(player.skipThresholdCount, 0);
    EXPECT_EQ(player.getCacheRevolutionBonus(), Config::Get().RevolutionConstant_f);
}

TEST_F(Records, OnlyTheHighestCostIsKept)
{
    // The lower cost comes last, so a plain overwrite would leave 70 in the record.
    for (const double cost : {50, 900, 70}) {
        Game().industryCost["project_1"] = cost;
        PlayerData::Get().WriteIndustryCost();
    }
    EXPECT_EQ(PlayerData::Get().industryCostData.at("project_1"), "9e2");
}

TEST_F(Records, WaitsFollowTheClock)
{
    PlayerData& player = PlayerData::Get();
    ActivityData& activities = ActivityData::Get();
    // Nothing has been recorded yet: there is no reset to wait for, and the offline time has a
    // fixed starting value.
    EXPECT_EQ(player.getTechnologyResetTime(), 0);
    EXPECT_EQ(WarData::Get().GetOfflineTime(), 40000);
    player.lastTechnologyTime = SavedTime::Now();
    player.cacheTechnologyDuration = 100;
    activities.collectActivityData("1", 0);

    Clock::Advance(30);
    EXPECT_EQ(player.getTechnologyResetTime(), 70);
    EXPECT_EQ(WarData::Get().GetOfflineTime(), 30);
    // Brings the total to 86399 seconds, one short of a day. The wait of 100 seconds is long over
    // and must read 0, not a negative number, while the reward still counts as collected until the
    // next second.
    Clock::Advance(86399 - 30);
    EXPECT_EQ(player.getTechnologyResetTime(), 0);
    EXPECT_TRUE(activities.hasCollectReward("1"));
    EXPECT_FALSE(activities.hasCollectReward("2"));
    Clock::Advance(1);
    EXPECT_FALSE(activities.hasCollectReward("1"));
}

TEST_F(Records, LivenessAndRewardBoxesKeepTheirBounds)
{
    DailyMissionData::Get().AddLiveness(100000);
    EXPECT_EQ(DailyMissionData::Get().liveness, ConfigManager::Instance().dailyMissionConfig.liveness.back());
    ActivityData::Get().collectActivityRewardBox("1", 3);
    // A lower box collected later must not take the progress back from 3.
    ActivityData::Get().collectActivityRewardBox("1", 2);
    EXPECT_EQ(ActivityData::Get().getActivityRewardBox("1"), 3);
}

} // namespace
