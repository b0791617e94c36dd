/*
 * Carries out a revolution, which multiplies income by the pending factor, and checks that it
 * takes effect exactly once however it ends. Open starts a game with a chosen lifetime total and a
 * pending factor of 3 and goes to the revolution page; Choose then picks the plain or the super
 * kind. ExpectOneRevolution compares income and counters afterwards, whether the reel ran out, the
 * game was quit or the page was destroyed.
 */
#include "SmallEconomy.h"
#include "game/core/AdvertNetwork.h"
#include "game/ui/UIMgr.h"

namespace {

// The thresholds are 10^12 and 4 × 10^12. At 1 carrot a second the pending factor of 3 hardly grows.
class Revolution : public SmallEconomy {
protected:
    Revolution()
    {
        options.overrides.insert(options.overrides.end(),
                                 {"unlockAll=true", "RevolutionThresholdScale=4", "RevolutionConstantV1=0",
                                  "RevolutionConstant_f=2", "TechnologyResetTime=10800", "TechnologyCDLimit=1"});
    }

    Driver& Open(double total = 2e12)
    {
        Start([total] {
            GameManager::Instance().totalPower = total;
            GameManager::Instance().cacheRevolutionBonus = 3;
        });
        driver->Tap("Bar_Research");
        driver->Tap("BarRevolution");
        return *driver;
    }
    void Choose(std::string_view button)
    {
        driver->Tap("BtnPractice");
        driver->Wait(0.6);
        driver->Tap(button);
    }
    static void ExpectOneRevolution(double bonus)
    {
        // Income was 1 a second before, so it now equals the factor itself. A second application
        // would show here and in the counts below.
        EXPECT_NEAR(GameManager::Instance().powerPerSec.ToDouble(), bonus, 1e-5);
        // The pending factor has started over at 2.
        EXPECT_NEAR(GameManager::Instance().cacheRevolutionBonus.ToDouble(), 2, 1e-5);
        EXPECT_EQ(PlayerData::Get().unlockTechnology, 1);
        EXPECT_EQ(PlayerData::Get().revolutionCount, 1);
        EXPECT_EQ(MainMissionData::Get().revolutionCount, 1);
    }
};

TEST_F(Revolution, ItSaysHowFarOffItIs)
{
    Open(1e12 - 7230);
    EXPECT_FALSE(IsPressable("BtnPractice"));
    EXPECT_EQ(TextOf("PowerTimeNeedDesc"), "Time left:");
    // 7230 s are 2 h and 30 s, and the spare seconds cover what is earned while the page opens.
    EXPECT_THAT(TextOf("PowerTimeNeed"), testing::HasSubstr("2h 0min"));
    Open(1e12 - 44000);
    // 44000 s would be more than 12 h, and here the page gives the pace.
    EXPECT_EQ(TextOf("SecondLine"), "Your pace: 1.0/s");
}

TEST_F(Revolution, TheReelBlocksTheScreenAndEndsInTheResultAndACooldown)
{
    Driver& game = Open();
    EXPECT_EQ(TextOf("RevolutionPanel/PowerNeed"), "20.0");
    EXPECT_EQ(TextOf("PowerTimeNeed"), "×3");
    Choose("revolution_btn");
    game.Wait(6);
    EXPECT_FALSE(IsPressable("Bar_Develop"));
    EXPECT_DOUBLE_EQ(Income(), 1);
    game.Wait(0.6);
    // The factor takes effect between 6 and 6.6 s, before the result and its button appear.
    EXPECT_NEAR(Income(), 3, 1e-5);
    EXPECT_TRUE(Shows("imgThink[19]"));
    EXPECT_FALSE(Shows("Sure"));
    game.Wait(1.5);
    EXPECT_EQ(TextOf("tvChanChu"), "All income ×3");
    EXPECT_EQ(TextOf("tvTotal"), "30.0");
    game.Tap("Sure");
    ExpectOneRevolution(3);
    EXPECT_EQ(TextOf("multipleNum"), "×3");

    game.Wait(4);
    EXPECT_EQ(TextOf("tvJumpCount"), "1 left today");
    game.Tap("BtnJumpOver");
    game.WatchAdvert();
    game.Wait(0.5);
    EXPECT_FALSE(Shows("RevolutionTime"));
    EXPECT_EQ(PlayerData::Get().revolutionCDCount, 1);
}

TEST_F(Revolution, ASuperOneNeedsItsAdvert)
{
    Driver& game = Open();
    const int points = CardData::Get().giantPoint;
    AdvertNetwork::Instance().SetOnline(false);
    Choose("superRevolution_btn");
    // Without an advert to watch nothing may be applied, and the choice stays open for the second
    // tap.
    EXPECT_EQ(MainMissionData::Get().revolutionCount, 0);

    AdvertNetwork::Instance().SetOnline(true);
    game.Tap("superRevolution_btn");
    game.WatchAdvert();
    game.Wait(9);
    game.Tap("UI_RevolutionSuccess/Back");
    // The super kind adds a tenth to the factor: 3 × 1.1 = 3.3.
    ExpectOneRevolution(3.3);
    EXPECT_EQ(CardData::Get().giantPoint, points + 20);
}

TEST_F(Revolution, QuittingAtAnyStepLeavesItAppliedOnce)
{
    // While the reel spins, once it has stopped, and with the result showing.
    for (const double seconds : {2.0, 6.8, 9.0}) {
        SCOPED_TRACE(seconds);
        driver.reset();
        // Each round needs a fresh save, or the counts would carry over from the last one. The
        // driver is ended first so that no running game still uses the folder.
        std::filesystem::remove_all(data.Path());
        Driver& game = Open();
        Choose("revolution_btn");
        game.Wait(seconds);
        game.Restart();
        // At 2 s the income had not changed yet, so here the quit or the return has to apply the
        // revolution; at 6.8 and 9 s it must not be applied again.
        ExpectOneRevolution(3);
    }
}

TEST_F(Revolution, LosingThePageMidReelAppliesItAndFreesTheScreen)
{
    Driver& game = Open();
    Choose("revolution_btn");
    game.Wait(2);
    // Destroys the page that runs the reel, so its usual end can no longer apply the factor or
    // lift the block.
    UIMgr::Instance().DisposeUI("UI_Intensify");
    game.Wait(0.5);
    ExpectOneRevolution(3);
    EXPECT_TRUE(IsPressable("Bar_Develop"));
}

} // namespace
