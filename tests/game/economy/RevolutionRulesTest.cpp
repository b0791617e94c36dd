/*
 * Checks how power gained beyond a threshold turns into a pending revolution bonus, and how a
 * revolution turns that bonus into income. GetPower converts the gain into seconds at the current
 * rate, and each second adds an amount that depends on the next threshold and the skips taken.
 * BeginRevolution, ApplyRevolution and CompleteRevolution then run in that order.
 */
#include "game/economy/EconomyRulesTest.h"

#include <climits>

namespace {

using testing::ElementsAre;

// The thresholds are 1, 4, 16, 64 ... million, and the player starts from nothing at 10,000 a second.
class RevolutionRules : public EconomyRulesTest {
protected:
    // A fixed rate makes the seconds easy to follow: a million of power is 100 of them.
    void SetUp() override
    {
        EconomyRulesTest::SetUp();
        Game().totalPower = 0;
        Game().powerPerSec = 1e4;
    }

    static double Pending() { return Game().cacheRevolutionBonus.ToDouble(); }
};

TEST_F(RevolutionRules, OnlyPowerAboveTheThresholdMakesTheBonusGrow)
{
    Game().GetPower(9e5);
    EXPECT_EQ(Pending(), 2);
    EXPECT_FALSE(Game().IsRevolutionEarned());

    // 100 seconds above it, each worth (5 / 2 as whole numbers) × 10,000 / 4 million + 0.001.
    Game().GetPower(1.1e6);
    EXPECT_NEAR(Pending(), 2.6, 1e-9);
    EXPECT_TRUE(Game().IsRevolutionEarned());

    Game().intensifyAddMultiply(IntensifyType::revolutionAdditon, 100, 0.25);
    Game().intensifyAddMultiply(IntensifyType::revolutionAdditon, 100, 0.25);
    // Another 100 seconds at 0.006 each. The two additions of 0.25 are summed to a factor of 1.5,
    // not multiplied to 1.5625.
    Game().GetPower(1e6);
    EXPECT_NEAR(Pending(), 2.6 + 0.6 * 1.5, 1e-9);
}

TEST_F(RevolutionRules, TheFirstFurtherThresholdArmsTheSkipAndTheNextGainTakesIt)
{
    // The gain ends 4 million above the first threshold, which is 400 seconds. All of them count
    // at the old rate, although 4 million was passed on the way.
    Game().GetPower(5e6);
    EXPECT_NEAR(Pending(), 2 + 400 * 0.006, 1e-9);
    EXPECT_EQ(Player().unlockTechnology, 0);

    // The 101 seconds beyond 4 million count anew, each worth 5 × 10,000 / 16 million + 0.001.
    Game().GetPower(1e4);
    EXPECT_NEAR(Pending(), 4.4 + 101 * 0.004125, 1e-9);
    EXPECT_EQ(Player().unlockTechnology, 1);

    // After a second skip the rate is 5 × 3.
    Player().raiseTechnologyLevel(true);
    const double before = Pending();
    Game().AddRevolutionData(64);
    // The next threshold is now 64 million, so 64 seconds give 15 × 64 × 10,000 / 64 million, plus
    // 64 × 0.001.
    EXPECT_NEAR(Pending() - before, 15 * 0.01 + 0.064, 1e-9);
}

TEST_F(RevolutionRules, AHugeGainIsSplitAtEveryThresholdAndItsSecondsAreClamped)
{
    Game().GetPower(7e7);
    EXPECT_EQ(Player().skipThresholdCount, 2);

    Player().unlockTechnology = 0;
    // The stretches 1 to 4, 4 to 16, 16 to 64 and 64 to 70 million, each divided by 10,000 a
    // second.
    EXPECT_THAT(Game().checkThresholdTime(6.9e7), ElementsAre(300, 1200, 4800, 600));
    // Even the shortest stretch, 3 million, would take 3e9 seconds, more than an int holds.
    Game().powerPerSec = 1e-3;
    EXPECT_THAT(Game().checkThresholdTime(6.9e7), testing::Each(INT_MAX));
    // A rate of zero must give 0 seconds rather than a division by zero.
    Game().powerPerSec = 0;
    EXPECT_THAT(Game().checkThresholdTime(6.9e7), testing::Each(0));
}

TEST_F(RevolutionRules, ARevolutionMultipliesTheIncomeAndStartsTheCooldown)
{
    Game().GetPower(2e6);
    Game().BeginRevolution();
    // Gained after the revolution has begun, so it must not raise the bonus of 2.6 fixed by the
    // first 2 million.
    Game().GetPower(1e6);
    Game().ApplyRevolution(true);
    Game().CompleteRevolution();
    Start();
    EXPECT_NEAR(Income(), 2.6 * 1.1, 1e-6) << "the bonus stands still while the reel runs";
    EXPECT_EQ(Pending(), 2);
    EXPECT_EQ(Player().getNextRevolutionPower(), 4e6);
    EXPECT_EQ(Player().revolutionCount, 1);
    EXPECT_EQ(MainMissionData::Get().revolutionCount, 1);

    Clock::Advance(10000);
    EXPECT_TRUE(Game().IsRevolutionCoolingDown());
    EXPECT_EQ(Game().RevolutionSkipsLeft(), 1);
    Game().SkipRevolutionCooldown();
    EXPECT_FALSE(Game().IsRevolutionCoolingDown());
    EXPECT_EQ(Game().RevolutionSkipsLeft(), 0);
}

} // namespace
