/*
 * Leaves the game for a while, comes back, and checks that the absence is paid in the right amount
 * and no more than once. The tests reach the reward panel through a restart, a spell in the
 * background or a direct open, then claim by button or advert and compare the balance with Gifts.
 * Some end or restart the game after a claim, so that the saved balance is checked as well.
 */
#include "SmallEconomy.h"
#include "game/ui/UIMgr.h"

namespace {

constexpr double hour = 3600;

// The income is 1 a second throughout.
class OfflineIncome : public SmallEconomy {
protected:
    OfflineIncome() { options.overrides.push_back("unlockAll=true"); }

    Driver& StartAndLeave(double seconds)
    {
        Start().Wait(1.01);
        driver->Restart(seconds);
        driver->Wait(0.7);
        return *driver;
    }
    void WatchAdvert(std::string_view button)
    {
        driver->Tap(button);
        driver->WatchAdvert();
    }
    // What came on top of the start capital and the income of the seconds played.
    static double Gifts() { return Power() - 1000 - PlayerData::Get().inGameTime; }
};

TEST_F(OfflineIncome, AShortAbsencePaysNothingAndALongOneUpToTheLimit)
{
    Driver& game = StartAndLeave(200);
    EXPECT_FALSE(Shows("UI_Offline"));

    game.Wait(1);
    game.Restart(30 * hour);
    game.WaitFor("UI_Offline");
    // Of the 30 h only 6 are paid: 6 × 3600 s at 1 a second is 21600. The time on the panel is
    // shown uncut.
    EXPECT_EQ(TextOf("PowerText"), "21600.0");
    EXPECT_EQ(TextOf("tvOffline"), "Time away: 1d 6h");
    game.Tap("BtnPowerGet");
    game.WaitUntil([] { return !Shows("UI_Offline"); });
    EXPECT_EQ(Gifts(), 21600);

    game.Kill();
    game.Restart();
    game.Wait(1);
    EXPECT_FALSE(Shows("UI_Offline"));
    EXPECT_EQ(Gifts(), 21600);
}

TEST_F(OfflineIncome, AnAdvertDoublesIt)
{
    Driver& game = StartAndLeave(7 * hour);
    WatchAdvert("BtnDoubleGet");
    game.WaitUntil([] { return !Shows("UI_Offline"); });
    // The limit comes before the doubling: 7 h count as 6, and the advert turns 21600 into 43200.
    EXPECT_EQ(Gifts(), 2 * 21600);
}

TEST_F(OfflineIncome, TimeInADoubleWindowCountsTwiceAndNoMore)
{
    Driver& game = Start();
    game.Tap("btnDoubleBenefit");
    WatchAdvert("btnGetDouble");
    game.Tap("UI_DoubleBenefit/Back");
    game.Wait(1);
    EXPECT_EQ(TextOf("Header/PowerPer"), "2.0/sec");
    EXPECT_THAT(TextOf("tvDoubleBenefit"), testing::StartsWith("59min "));
    EXPECT_FALSE(Shows("btnDoubleBenefit/RedPoint_img"));

    // The window is over on return, but the live income is still the doubled one.
    game.Away(3 * hour);
    game.WaitFor("UI_Offline");
    // The window's hour counts double, 7200, and the other two hours add 7200 at the plain rate.
    // Three hours at the live 2 a second would give 21600 instead.
    EXPECT_NEAR(std::stod(TextOf("PowerText")), 2 * hour + 2 * hour, 5);
}

// A game in the background may be ended unheard, so going away pays what is in flight.
TEST_F(OfflineIncome, GoingAwayDuringTheFlightPaysOnceAndAKillThenKeepsIt)
{
    Driver& game = StartAndLeave(5 * hour);
    // With the 5 h still unclaimed this makes 7 h, or 25200, which the limit cuts to 21600.
    game.Away(2 * hour);
    game.Wait(0.7);
    EXPECT_EQ(TextOf("PowerText"), "21600.0");

    game.Tap("BtnPowerGet");
    game.Wait(0.2);
    ASSERT_EQ(Gifts(), 0);
    game.Away(1);
    EXPECT_EQ(Gifts(), 21600);
    game.Wait(0.35);
    EXPECT_FALSE(IsPressable("BtnPowerGet"));
    game.Kill();
    game.Restart();
    game.Wait(1);
    EXPECT_FALSE(Shows("UI_Offline"));
    EXPECT_EQ(Gifts(), 21600);
}

TEST_F(OfflineIncome, TheSecondChanceSurvivesQuittingDuringItsFlight)
{
    Driver& game = Start([] { PlayerData::Get().offlineDoubleReward = "500"; });
    UIMgr::Open<UIBase>("UI_DoubleOfflineReward");
    game.Wait(0.5);
    WatchAdvert("claim_btn");
    ASSERT_EQ(Gifts(), 0);
    game.Restart();
    // Twice the stored 500, though the restart came before the flight had paid anything.
    EXPECT_EQ(Gifts(), 1000);
}

} // namespace
