/*
 * Plays the game from launch to stored progress, to check that income, spending and forced
 * revolutions hold and outlast a stop. Start launches, sets its overrides and finishes loading; a
 * second Start without a quit stands for a kill, so what it finds must have been written before.
 * Faults and broken content are put in place ahead of the step that is to meet them.
 */
#include "game/GameTest.h"
#include "game/core/GameSettings.h"
#include "game/data/Records.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Economy : public GameTest {
protected:
    // Past the opening, so that income starts at once.
    void Start()
    {
        Launch();
        GameSettings::Get().AddConfigOverride("useComics=false");
        GameSettings::Get().AddConfigOverride("useGuide=false");
        GameSettings::Get().AddConfigOverride("BasePower=1000");
        GameSettings::Get().AddConfigOverride("RevolutionStartUnit=12");
        FinishLoading();
        ASSERT_TRUE(Game().isloadedData);
    }
};

TEST_F(Economy, IncomeIsPaidEverySecondAndSurvivesAKill)
{
    Start();
    const BigNumber rate = Game().powerPerSec;
    ASSERT_GT(rate, 0);
    // Income comes in whole seconds: of these 3.5, three are paid and the last half is not.
    Run(3.5);
    Start();
    EXPECT_NEAR(Game().curPower.ToDouble(), 1000 + 3 * rate.ToDouble(), 1e-6);
    EXPECT_EQ(PlayerData::Get().inGameTime, 3);
    EXPECT_EQ(PlayerData::Get().regTime, "2027-01-04");
}

TEST_F(Economy, ASpendIsStoredAtOnce)
{
    Start();
    bool delivered = false;
    // One more than the 1000 held is refused without running the callback; exactly 1000 passes and
    // leaves 0, while totalPower stays at 1000.
    EXPECT_FALSE(Game().CostPower(1001, [&] { delivered = true; }));
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(Game().CostPower(1000, [&] { delivered = true; }));
    EXPECT_TRUE(delivered);
    Start();
    EXPECT_EQ(Game().curPower, 0);
    EXPECT_EQ(Game().totalPower, 1000);
}

TEST_F(Economy, QuittingBeforeLoadingHasFinishedWritesNothing)
{
    Start();
    const std::string before = data.Read("Save/PlayerData.json");
    Launch();
    LoadRecords();
    engine->Quit();
    EXPECT_EQ(data.Read("Save/PlayerData.json"), before);

    // Saving after the quit, with loading still unfinished, must leave the stored 1000 alone too.
    GameManager::Save();
    Start();
    EXPECT_EQ(Game().curPower, 1000) << "live values that did not exist yet were stored";
}

TEST_F(Economy, IncomeOutlastsAFullDiskAndABrokenSubscriber)
{
    Start();
    Object subscriber;
    Game().OnPowerChangeCb.Add(&subscriber, [](const std::string&) { throw std::runtime_error("broken"); });
    // Two seconds are paid while writes fail; the third, after the fault is lifted, must store the
    // full count of 3.
    Files::InjectFaults([](FileStep step, const Files::Path&) {
        return step == FileStep::Write ? FileFault::DiskFull : FileFault::None;
    });
    Run(2.5);
    const auto errors = log.TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("PlayerData.json")));
    EXPECT_THAT(errors, Contains(HasSubstr("broken")));

    Files::InjectFaults({});
    Game().OnPowerChangeCb.Remove(&subscriber);
    Run(1);
    Start();
    EXPECT_EQ(PlayerData::Get().inGameTime, 3);
}

TEST_F(Economy, AFarThresholdForcesARevolutionFromTheSixthOn)
{
    Start();
    PlayerData& player = PlayerData::Get();
    // Being 5e8 short at 1e6 a second takes 500 seconds, the pushTime expected below.
    Game().totalPower = player.getNextRevolutionPower() - 5e8;
    Game().powerPerSec = 1e6;
    Game().GetPower(0);
    EXPECT_EQ(Game().pushTime, 500);

    Game().powerPerSec = 0;
    EXPECT_NO_THROW(Game().GetPower(1));

    for (int level = 1; level <= 6; ++level) {
        player.raiseTechnologyLevel(false);
        Game().powerPerSec = 1;
        Game().GetPower(1);
        EXPECT_EQ(player.inForcingRevolution, level == 6) << level;
    }
    player.raiseTechnologyLevel(false);
    EXPECT_EQ(player.unlockTechnology, 6) << "a forced revolution keeps its threshold";
}

TEST_F(Economy, AMistakeInTheContentEndsTheRunWithItsPlace)
{
    // The word "many" stands on the third line in the second column, and the failure must name
    // both.
    content.Write("tables/Config/epoch.csv", "a\nb\nfirst,many\n");
    Launch();
    FinishLoading();
    EXPECT_THAT(Application::Failure(), HasSubstr("Config/epoch.csv:3: column 2"));
    log.TakeErrors();
    engine->Quit();
    EXPECT_FALSE(Files::Exists(data.Path() / "Save/PlayerData.json"));
}

} // namespace
