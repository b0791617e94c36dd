/*
 * Checks pay for time away and the window of doubled income, both measured on a clock that the
 * tests move by hand. SyncDoubleBenefitTime opens or lengthens the window, ReCalculatePower brings
 * the income in line with it, and offlineTime marks where an absence began.
 */
#include "game/data/SavedTime.h"
#include "game/economy/EconomyRulesTest.h"

namespace {

using OfflineRules = EconomyRulesTest;

constexpr double hour = 3600;

TEST_F(OfflineRules, AnAbsencePaysThePlainRateAndTwiceThatInsideTheWindow)
{
    struct Case {
        double windowLeft, away, paid;
    };
    // Plain pay is 1 a second for at most 6 hours, and time inside the window pays once more: 30
    // hours with one in the window give 6 + 1 = 7. The negative absence is a clock set back, which
    // pays nothing.
    for (const Case& absence : {Case{0, hour, hour},
                                {0, 30 * hour, 6 * hour},
                                {hour, 3 * hour, 4 * hour},
                                {2 * hour, hour, 2 * hour},
                                {hour, 30 * hour, 7 * hour},
                                {hour, -hour / 2, 0}}) {
        SCOPED_TRACE(fmt::format("{} s away with {} s of the window left", absence.away, absence.windowLeft));
        // Runs out the window of the previous case, so that the next call opens a fresh one of 2
        // hours.
        Clock::Advance(100 * hour);
        Game().SyncDoubleBenefitTime();
        Game().ReCalculatePower();
        ASSERT_EQ(Income(), 2);
        Clock::Advance(2 * hour - absence.windowLeft);
        // For a negative absence the mark lies ahead of the present; otherwise it is now, and the
        // clock moves on afterwards.
        Player().offlineTime = Clock::Now().AddSeconds(std::max(0.0, -absence.away)).ToCodeText();
        Clock::Advance(std::max(0.0, absence.away));
        EXPECT_NEAR(Game().GetOfflineReward().ToDouble(), absence.paid, 0.01);
        EXPECT_EQ(Game().IsOfflineRewardDue(), absence.paid > 0);
    }
}

TEST_F(OfflineRules, ACollectedAbsenceIsNotOfferedAgainAfterAKill)
{
    EXPECT_FALSE(Game().IsOfflineRewardDue()) << "a new player was never away";
    Player().offlineTime = SavedTime::Now();
    Clock::Advance(239);
    EXPECT_FALSE(Game().IsOfflineRewardDue());
    // 239 + 761 makes 1000 seconds away, paid on top of the 1000 held at the start.
    Clock::Advance(761);
    Game().CollectOfflineReward(Game().GetOfflineReward());
    Start();
    EXPECT_FALSE(Game().IsOfflineRewardDue());
    EXPECT_EQ(Game().curPower, 2000);
}

TEST_F(OfflineRules, AnAdvertLengthensARunningWindowOrStartsANewOne)
{
    Game().SyncDoubleBenefitTime();
    Clock::Advance(hour);
    Game().SyncDoubleBenefitTime();
    // One hour was left of the first two, and the second advert adds two more.
    EXPECT_EQ(Game().GetDoubleBenefitRestTime(), 3 * hour);
    Game().ReCalculatePower();

    Clock::Advance(4 * hour);
    EXPECT_EQ(Income(), 2) << "doubled income lasts until it is next recomputed, as the next second of income does";
    Game().ReCalculatePower();
    EXPECT_EQ(Income(), 1);
    Game().SyncDoubleBenefitTime();
    // The window ended an hour ago; that hour is not taken off the new one.
    EXPECT_EQ(Game().GetDoubleBenefitRestTime(), 2 * hour);
}

TEST_F(OfflineRules, DoubledIncomeEndsWithItsWindow)
{
    const auto paidEachSecond = [this] {
        const double power = Game().curPower.ToDouble();
        const int seconds = Player().inGameTime;
        Run(1.5);
        // The run lasts 1.5 seconds, so the whole seconds actually paid are counted, and must not
        // be 0, before dividing by them.
        EXPECT_GT(Player().inGameTime, seconds);
        return (Game().curPower.ToDouble() - power) / (Player().inGameTime - seconds);
    };
    Game().SyncDoubleBenefitTime();
    Game().ReCalculatePower();
    EXPECT_NEAR(paidEachSecond(), 2, 1e-9);
    Clock::Advance(2 * hour);
    EXPECT_NEAR(paidEachSecond(), 1, 1e-9) << "with nothing bought since the window ran out";
    EXPECT_EQ(Income(), 1);
}

} // namespace
