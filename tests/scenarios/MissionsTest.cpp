/*
 * Tests what moves a player forward: daily missions with their chests, the reset at five in the
 * morning, epochs with their goals, clues and rewards. A small mission list and epoch table are
 * written before the game starts, so the numbers expected below follow from them. The tests then
 * tap through the panels or set the data singletons directly, move the clock, and read both the
 * screen and the data. Several of them restart the game halfway to check what was saved or what
 * was still owed.
 */
#include "SmallEconomy.h"
#include "engine/platform/Clock.h"
#include "game/progression/ClueManager.h"
#include "game/progression/MainMissionManager.h"
#include "game/progression/RewardHelper.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr double hour = 3600, day = 24 * hour;

// Two daily missions that open two chests between them, and two epochs.
class Missions : public SmallEconomy {
protected:
    Missions()
    {
        WriteDailyMissions(R"(
  - {name: Daily.Revolution, type: 完成n次闭关, reachCount: 1, liveness: 20, icon: Sprites/Icon/revolution}
  - {name: Daily.Population, type: 升级n次人口, reachCount: 2, liveness: 25, icon: Sprites/Icon/develop}
)");
        // Each row holds the goals of one epoch. Epoch 1 asks for 5 researches, the 4 miracles
        // numbered 1 to 4, and 2 revolutions; epoch 2 asks for 6, the miracles 5 to 8, and 1.
        content.Write("tables/Config/MainMission/MainMission.csv",
                      "epoch,Tech,UnlockMiricle,RevolutionCount\n-\n1,5,4-1 2 3 4,2\n2,6,4-5 6 7 8,1\n");
        options.overrides.insert(options.overrides.end(),
                                 {"unlockDMCondition=0", "openEpochLevel=2", "offlineMinTime=2000000000"});
    }

    // The default wait lets a panel settle. Tests pass a far shorter one, such as 0.05, to act
    // while a reward is still in flight.
    void Tap(std::string_view target, double thenWait = 0.5)
    {
        driver->Tap(target);
        driver->Wait(thenWait);
    }
    // The calendar moves on under the running game.
    void Pass(double seconds)
    {
        // The game has to run on after the jump, or the checks would see the new time but not yet
        // the reaction to it.
        Clock::Advance(seconds);
        driver->Wait(1.1);
    }
    static int Diamonds() { return PlayerData::Get().diamond; }
    // The tests use total_active_days as their counter of daily resets.
    static int Resets() { return PlayerData::Get().total_active_days; }
};

struct RolloverStep {
    enum { Play, Restart } how;
    double hoursLater;
    // This is the total since the first start, not the number of resets in this step.
    int resetsSoFar;
};

struct RolloverCase {
    std::string name, firstStart;
    std::vector<RolloverStep> steps;
};

class Rollover : public Missions, public testing::WithParamInterface<RolloverCase> {};

TEST_P(Rollover, ResetsOnceForEachLaterGameDay)
{
    options.now = GetParam().firstStart;
    Driver& game = Start();
    game.Wait(1.1);
    // The very first start opens a game day without counting as a reset.
    EXPECT_EQ(Resets(), 0);
    for (const RolloverStep& step : GetParam().steps) {
        if (step.how == RolloverStep::Restart)
            game.Restart(step.hoursLater * hour);
        else
            Pass(step.hoursLater * hour);
        EXPECT_EQ(Resets(), step.resetsSoFar) << "at " << Clock::Now().ToString();
    }
}

constexpr auto Play = RolloverStep::Play, Restart = RolloverStep::Restart;
// A game day runs from 05:00 to 05:00. In the first case 22:00 plus 2.5 hours is 00:30, 4.48 more
// is 04:58:48, and the last 0.02 reaches five. Across New Year, 16 hours lead to 02:00 on January
// 1, which still belongs to December 31. The last case returns on the same day of the year, so
// comparing that number alone would miss the reset; it also shows that a long absence counts as
// one reset.
const RolloverCase rolloverCases[] = {
    {"AtFiveAndNotAtMidnight", "2027-01-04T22:00:00", {{Play, 2.5, 0}, {Play, 4.48, 0}, {Play, 0.02, 1}, {Play, 1, 1}}},
    {"PastFiveThenARestart", "2027-01-04T22:00:00", {{Play, 8, 1}, {Restart, 1, 1}}},
    {"TwiceInOneRun", "2027-01-04T03:00:00", {{Play, 2, 1}, {Play, 24, 2}}},
    {"ClosedBeforeFive", "2027-01-04T03:00:00", {{Restart, 1, 0}, {Restart, 5, 1}, {Restart, 1, 1}}},
    {"OnlyEverBeforeFive", "2027-01-04T03:00:00", {{Restart, 24, 1}, {Restart, 24, 2}}},
    {"AcrossNewYear", "2027-12-31T10:00:00", {{Restart, 16, 0}, {Restart, 4, 1}}},
    {"TheSameDayAYearLater", "2027-01-04T10:00:00", {{Restart, 365 * 24, 1}}},
};
// The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Days, Rollover, testing::ValuesIn(rolloverCases),
                         [](const auto& test) { return test.param.name; });

TEST_F(Missions, ASaveWithoutTheDayOfItsResetGoesByItsLastStartOnce)
{
    struct Case {
        int lastDayOfYear;
        bool nextDailyRefresh;
        int resets;
    };
    Driver& game = Start();
    // Today is day 4 of the year. A last start on day 4 needs no reset unless nextDailyRefresh
    // asks for one, day 3 needs one, and -1 stands for no earlier start and needs none. Afterwards
    // lastResetDay is filled in, so this fallback is not needed again.
    for (const Case& old : {Case{4, false, 0}, {4, true, 1}, {3, false, 1}, {-1, false, 0}}) {
        game.Prepare([&] {
            PlayerData& player = PlayerData::Get();
            player.lastResetDay.clear();
            player.lastDayOfYear = old.lastDayOfYear;
            player.nextDailyRefresh = old.nextDailyRefresh;
            player.total_active_days = 0;
        });
        game.Restart();
        EXPECT_EQ(Resets(), old.resets) << old.lastDayOfYear << " " << old.nextDailyRefresh;
        EXPECT_EQ(PlayerData::Get().lastResetDay, "2027-01-04");
    }
}

TEST_F(Missions, TheResetGivesBackAllThatIsDailyAndIsSaved)
{
    Driver& game = Start([] {
        PlayerData::Get().enableRevolution = false;
        PlayerData::Get().revolutionCDCount = CardData::Get().singleDrawCount = CardData::Get().addGiantPointCount = 2;
        MealData::Get().finishBreakfast = MealData::Get().finishDinner = SigninData::Get().finishSignin = true;
        DailyMissionData::Get().harvestCarrotCount = DailyMissionData::Get().liveness = 30;
    });
    Pass(day);
    // Reading the values after a kill and a new start shows that the reset reached the save, not
    // just the memory of the old run. The count of 1 shows that starting again on the same day
    // adds none.
    game.Kill();
    game.Restart();
    EXPECT_EQ(Resets(), 1);
    EXPECT_TRUE(PlayerData::Get().enableRevolution);
    EXPECT_EQ(PlayerData::Get().revolutionCDCount, 0);
    EXPECT_EQ(CardData::Get().singleDrawCount + CardData::Get().addGiantPointCount, 0);
    EXPECT_FALSE(MealData::Get().finishBreakfast || MealData::Get().finishDinner || SigninData::Get().finishSignin);
    EXPECT_EQ(DailyMissionData::Get().harvestCarrotCount + DailyMissionData::Get().liveness, 0);
}

TEST_F(Missions, ADailyMissionLeadsToItsChestDayAfterDay)
{
    Start();
    const int before = Diamonds();
    Tap("dailyMission_btn");
    EXPECT_FALSE(IsPressable("goto_btn[0]")) << "research is still locked";
    Tap("Chest1");
    const int held = std::stoi(TextOf("Diamond_txt"));
    EXPECT_GT(held, 1) << "the panel's own amounts pay";
    Tap("goto_btn[1]");
    ASSERT_EQ(TopPanel(), "UI_Main");

    for (int level = 0; level < 3; ++level)
        Tap(Row(1, "btnUpgrade"), 3);
    EXPECT_TRUE(Shows("dailyMission_btn/RedPoint_img"));
    Tap("dailyMission_btn");
    // Completing the population mission lifts it from row 1 to row 0, and claiming it sends it
    // back to row 1. The counter runs on past its goal of 2.
    EXPECT_THAT(TextOf("progress_txt[0]"), HasSubstr("(3/2)"));
    Tap("claim_btn", 1.5);
    EXPECT_THAT(TextOf("progress_txt[1]"), HasSubstr("(3/2)")) << "a claimed mission sinks";
    EXPECT_EQ(TextOf("liveness_txt"), "25");
    EXPECT_TRUE(Shows("Chest1/RedPoint_img"));
    EXPECT_FALSE(Shows("Chest2/RedPoint_img"));

    // Reopening the panel during the flight must not offer the chest again.
    Tap("Chest1", 0.05);
    Tap("close_btn", 0.05);
    Tap("dailyMission_btn", 0.25);
    // The chest is taken from the moment of the tap, but its diamonds arrive only when the flight
    // ends, so here it can neither be pressed nor has it paid.
    EXPECT_EQ(Diamonds(), before);
    EXPECT_FALSE(IsPressable("Chest1"));
    Tap("close_btn", 2);
    EXPECT_EQ(TextOf("diamond_txt"), std::to_string(before + held));
    EXPECT_FALSE(Shows("dailyMission_btn/RedPoint_img"));

    Pass(day);
    // Research is still locked, so the first mission is completed by hand. Its liveness of 20 is
    // enough for Chest1.
    DailyMissionData::Get().closeCount = 1;
    Tap("dailyMission_btn");
    EXPECT_EQ(TextOf("liveness_txt"), "0");
    Tap("claim_btn");
    Tap("Chest1", 0.05);
    driver->Restart();
    EXPECT_EQ(Diamonds(), before + 2 * held) << "quitting pays a chest in flight";
}

TEST_F(Missions, YesterdaysClaimButtonPaysNothing)
{
    Start([] { DailyMissionData::Get().closeCount = 1; });
    Tap("dailyMission_btn");
    // The panel stays open across the reset, so the button tapped next belongs to a mission
    // completed the day before. Its 20 liveness must not count for the new day.
    Pass(day);
    Tap("claim_btn");
    EXPECT_EQ(DailyMissionData::Get().liveness, 0);
    EXPECT_FALSE(Shows("claim_btn"));
}

TEST_F(Missions, TheGateOpensWithTheLastMissionAndCarriesTheSurplusOver)
{
    Driver& game = Start([] {
        GuideData::Get().unlockCount = 4;
        // Miracle 5 already belongs to epoch 2, and 8 researches are 3 more than epoch 1 needs.
        // Both are the surplus that has to survive the change of epoch.
        PlayerData::Get().unlockEquipDic = {1, 2, 3, 4, 5};
        MainMissionData::Get().techCount = 8;
        MainMissionData::Get().revolutionCount = 1;
    });
    // The total is the mean of the three goals, each capped at 1: research 5/5, miracles 4/4 and
    // revolutions 1/2 give 2.5 / 3, or 83%.
    EXPECT_EQ(TextOf("totalProgress_txt"), "83%");
    Tap("curEpoch_btn");
    // The goal still open is listed ahead of the finished one.
    EXPECT_EQ(TextOf("info_txt[0]"), "Revolutions: 1 / 2");
    EXPECT_EQ(TextOf("info_txt[1]"), "Research done: 5 / 5");
    EXPECT_FALSE(IsPressable("enterNewEpoch_btn"));
    Tap("goto_btn");
    EXPECT_TRUE(Shows("RevolutionPanel"));

    game.Prepare([] { MainMissionData::Get().revolutionCount = 2; });
    EXPECT_EQ(TextOf("totalProgress_txt"), "100%");
    EXPECT_TRUE(Shows("nextEpoch_btn/RedPoint_img"));
    Tap("nextEpoch_btn");
    Tap("enterNewEpoch_btn");
    EXPECT_THAT(TextOf("epochEvolvePage/title_txt"), HasSubstr("Stone Age"));
    Tap("confirm_btn");
    EXPECT_EQ(TextOf("curEpoch_txt"), "Stone Age");
    // Entering the epoch uses up 5 researches and 2 revolutions. What remains is 3/6, 1/4 and 0/1,
    // whose mean is 25%.
    EXPECT_EQ(TextOf("totalProgress_txt"), "25%");
    EXPECT_TRUE(ClueData::Get().clueState.at("进化到石器时代"));

    game.Kill();
    game.Restart();
    EXPECT_TRUE(PlayerData::Get().inRevolution);
    Tap("curEpoch_btn");
    EXPECT_EQ(TextOf("info_txt[0]"), "Research done: 3 / 6");
    EXPECT_EQ(TextOf("info_txt[1]"), "Miracles found: 1 / 4");
    EXPECT_EQ(FindAll("Checkmark_img").size(), 1u);

    game.Prepare([] {
        PlayerData::Get().unlockEquipDic = {1, 2, 3, 4, 5, 6, 7, 8};
        MainMissionData::Get().techCount = MainMissionData::Get().revolutionCount = 3;
    });
    Tap("curEpoch_btn");
    Tap("enterNewEpoch_btn");
    // The override openEpochLevel=2 makes this the last epoch that can be entered, so the button
    // gives a notice and must leave both the epoch and the counts alone.
    EXPECT_THAT(TextOf("UI_Popups"), HasSubstr("still being built"));
    EXPECT_EQ(PlayerData::Get().epoch, 2);
    EXPECT_EQ(MainMissionData::Get().techCount, 3);
}

TEST_F(Missions, PassedLevelsGiveTheirMiraclesAsFarAsTheTableReaches)
{
    Start([] {
        WarData::Get().curWarLevel = 3;
        PlayerData::Get().equipmentDic = {1};
    });
    // At level 3 the levels 1 and 2 are passed. Miracle 1 is already in equipmentDic, so only 2 is
    // added.
    EXPECT_THAT(PlayerData::Get().unlockEquipDic, ElementsAre(2));

    WarData::Get().curWarLevel = 12;
    MainMissionManager::Instance().RefreshMiracleData();
    EXPECT_THAT(PlayerData::Get().unlockEquipDic, ElementsAre(2, 3, 4, 5, 6, 7, 8));
    // Eleven passed levels would reach beyond the table, which ends at miracle 8. Of the miracles
    // 1 to 4 that epoch 1 counts, 2, 3 and 4 are in unlockEquipDic.
    EXPECT_EQ(MainMissionData::Get().unlockMiracleCount, 3);
}

TEST_F(Missions, TheClueIsTheFirstGoalNotReached)
{
    Driver& game = Start();
    // This goal is reached ahead of its turn, and the clue must still stay on the earlier one that
    // is open.
    ClueManager::Instance().ReachCondition(ClueType::Unlock3);
    EXPECT_EQ(TextOf("clue_txt"), "Goal: Unlock Farming");
    Tap(Row(2, "btnUpgrade"), 3);
    EXPECT_EQ(TextOf("clue_txt"), "Goal: Unlock Transport");

    // The loop relies on the enumerators running without gaps up to EnterToEpoch4; a type added
    // after that one would stay unreached.
    for (int value = 0; value <= int(ClueType::EnterToEpoch4); ++value)
        ClueManager::Instance().ReachCondition(ClueType(value));
    game.Restart();
    EXPECT_FALSE(Shows("clueFrame"));
}

TEST_F(Missions, ARewardIsPaidInItsKindOrNotAtAll)
{
    Start();
    const double power = Power();
    const int diamonds = Diamonds(), iron = PlayerData::Get().budget;
    RewardHelper::GainReward(GameRewardType::Coin, "30");
    RewardHelper::GainReward(GameRewardType::Diamond, "7");
    RewardHelper::GainReward(GameRewardType::Iron, "9");

    // Each of these four must log one error and pay nothing: an amount far too large, a fraction,
    // an empty text and an unknown giant.
    RewardHelper::GainReward(GameRewardType::Coin, "2000000000");
    RewardHelper::GainReward(GameRewardType::Diamond, "1.5");
    RewardHelper::GainReward(GameRewardType::Iron, "");
    RewardHelper::GainReward(GameRewardType::Giant, "nobody");
    EXPECT_EQ(driver->log.TakeErrors().size(), 4u);
    // A coin reward is given in minutes of income, so "30" pays 30 * 60 = 1800 seconds of it. No
    // wait comes before this check, since income earned meanwhile would break the exact
    // comparison.
    EXPECT_EQ(Power(), power + 1800 * Income());
    EXPECT_EQ(Diamonds(), diamonds + 7);
    EXPECT_EQ(PlayerData::Get().budget, iron + 9);
}

TEST_F(Missions, CarrotsFlyToTheDevelopTabWhileTheMapHidesTheirCounter)
{
    options.overrides.push_back("unlockAll=true");
    Start();
    Tap("Bar_War");
    // The war view covers powerNum, so the coins need a target that can be seen there. Back on the
    // main screen the counter itself is the target again.
    EXPECT_EQ(RewardHelper::GetTargetTrans(GameRewardType::Coin), RequireActive("Bar_Develop").Position());
    Tap("Bar_Develop");
    EXPECT_EQ(RewardHelper::GetTargetTrans(GameRewardType::Coin), RequireActive("powerNum").Position());
}

} // namespace
