/*
 * Plays through sign-in gifts and timed meals on the small tables and checks that each is paid
 * once, whether the game runs on, restarts or is killed while a reward is still flying to its
 * counter. The fixture replaces the gift and meal tables with amounts whose sums give away which
 * rewards were paid. Tests move the clock by restarting after a chosen absence, and begin at eight
 * in the morning, when breakfast is served.
 */
#include "SmallEconomy.h"
#include "game/core/AdvertNetwork.h"

namespace {

constexpr double hour = 3600;

// The sign-in pays diamonds and then a giant; breakfast pays 1 iron and a minute's income, and dinner 100 iron.
class SigninAndMeals : public SmallEconomy {
protected:
    SigninAndMeals()
    {
        // Each day's diamonds are a power of two, so a total tells exactly which days were paid: 1
        // + 2 + 4 = 7 after three days, and 63 after six.
        content.Write("tables/Config/Signin/Signin.csv", "a\nb\n1,Diamond,1\n2,Diamond,2\n3,Diamond,4\n4,Diamond,8\n"
                                                         "5,Diamond,16\n6,Diamond,32\n7,Giant,28\n");
        content.Write("tables/Config/MealConfig.yaml", R"(mealConfig:
  - {type: Breakfast, startTime: 7, endTime: 9, mealIcon: Sprites/Scene/breakfast, titleDes: Meal.Breakfast,
     rewardConfig: [{rewardType: Iron, coe: "1"}, {rewardType: Coin, coe: "1"}]}
  - {type: Dinner, startTime: 17, endTime: 20, mealIcon: Sprites/Scene/dinner, titleDes: Meal.Dinner,
     rewardConfig: [{rewardType: Iron, coe: "100"}]}
)");
        options.now = "2027-01-04T08:00:00";
        // Raises the 240 that SmallEconomy sets so far that no absence here earns offline income,
        // which Gifts would otherwise count.
        options.overrides.emplace_back("offlineMinTime=99999999");
    }

    Driver& StartAtWarLevel3()
    {
        Start([] {
            WarData::Get().curWarLevel = 3;
            PlayerData::Get().diamond = 0;
            PlayerData::Get().budget = 0;
        }).Wait(0.1);
        return *driver;
    }
    void ComeBackAfter(double seconds)
    {
        driver->Restart(seconds);
        driver->Wait(0.1);
    }
    void Open(std::string_view button)
    {
        driver->Tap(button);
        driver->Wait(0.8);
    }
    void Eat()
    {
        Open("meal_btn");
        driver->Tap("UI_Meal/claim_btn");
        driver->WatchAdvert();
        driver->WaitUntil([] { return !Shows("UI_Meal"); });
    }
    static int Diamonds() { return PlayerData::Get().diamond; }
    static int Iron() { return PlayerData::Get().budget; }
    // What the player holds beyond the starting 1000 and the income of play. It relies on an
    // income of 1 a second, so that seconds played equal carrots earned; a test that buys levels
    // can't use it.
    static double Gifts() { return Power() - 1000 - PlayerData::Get().inGameTime; }
};

TEST_F(SigninAndMeals, EightDaysPayEachGiftAndEachMealOnce)
{
    Driver& game = StartAtWarLevel3();
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        ASSERT_EQ(Shows("signin_btn"), day <= 7);
        if (day <= 7) {
            EXPECT_TRUE(Shows("signin_btn/RedPoint_img"));
            Open("signin_btn");
            game.Tap("UI_Signin/claim_btn");
            EXPECT_EQ(TextOf("signinDayCount_txt"), fmt::format("Days claimed: {}", day));
            EXPECT_EQ(std::ssize(FindAll("UI_Signin/checkmark_img")), day);
            EXPECT_EQ(Shows("UI_CardDetail"), day == 7);
            EXPECT_FALSE(IsPressable("UI_Signin/claim_btn"));
            game.Wait(2.5);
            // The sum of the first n powers of two is 2^n - 1, so day 3 gives 7. Day 7 pays a
            // giant instead, which is why the exponent stops at 6.
            EXPECT_EQ(Diamonds(), (1 << std::min(day, 6)) - 1);
            ComeBackAfter(0);
            EXPECT_FALSE(Shows("signin_btn/RedPoint_img"));
        }
        // From 8:00, ten hours lead to dinner at 18:00 and fourteen more to breakfast at 8:00 the
        // next day. The two meals pay 1 + 100 iron, hence 101 a day.
        for (const double hoursToNextMeal : {10, 14}) {
            Eat();
            game.Wait(2.5);
            EXPECT_FALSE(Shows("meal_btn"));
            ComeBackAfter(hoursToNextMeal * hour);
        }
        EXPECT_EQ(Iron(), 101 * day);
        // Days count claims, so staying away skips none.
        if (day == 2)
            ComeBackAfter(72 * hour);
    }
    EXPECT_EQ(Diamonds(), 63);
    EXPECT_EQ(SigninData::Get().signDay_total, 7);
    EXPECT_THAT(CardData::Get().giant, testing::ElementsAre("28"));
}

TEST_F(SigninAndMeals, QuittingInMidFlightPaysOnce)
{
    Driver& game = StartAtWarLevel3();
    Open("signin_btn");
    game.Tap("UI_Signin/claim_btn");
    // Short enough that the gift is claimed but not yet counted, as the next check confirms.
    game.Wait(0.2);
    ASSERT_EQ(Diamonds(), 0);
    ComeBackAfter(0);

    Eat();
    ASSERT_EQ(Iron(), 0);
    ComeBackAfter(0);
    game.Wait(3);
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_EQ(Iron(), 1);
    EXPECT_EQ(Gifts(), 60);
    EXPECT_FALSE(Shows("meal_btn"));
    Open("signin_btn");
    EXPECT_FALSE(IsPressable("UI_Signin/claim_btn"));
}

// A kill gives the player no chance to be paid, so the claim must not outlive it either.
TEST_F(SigninAndMeals, KilledInMidFlightLosesNeitherTheGiftNorTheClaim)
{
    Driver& game = StartAtWarLevel3();
    Open("signin_btn");
    game.Tap("UI_Signin/claim_btn");
    // Past the next save of the income.
    game.Wait(1.2);
    // Whether the gift has landed by now is left open. What must hold is that payment and claim
    // survive the kill together or are lost together.
    const bool paid = Diamonds() == 1;
    game.Kill();
    game.Restart();
    game.Wait(3);
    Open("signin_btn");
    EXPECT_EQ(Diamonds(), paid ? 1 : 0);
    EXPECT_EQ(IsPressable("UI_Signin/claim_btn"), !paid);
}

TEST_F(SigninAndMeals, AMealLastsThroughItsEndHourAndNeedsAnAdvert)
{
    Driver& game = StartAtWarLevel3();
    // 1.9 hours after 8:00 is 9:54, past the 9:00 on the label but still within the end hour. The
    // further 0.1 hour below reaches 10:00, when the meal is over.
    ComeBackAfter(1.9 * hour);
    Open("meal_btn");
    EXPECT_EQ(TextOf("curMealTime_txt"), "Breakfast 7:00~9:00");
    EXPECT_EQ(TextOf("nextMealTime_txt"), "Dinner tonight 17:00~20:00");
    AdvertNetwork::Instance().SetOnline(false);
    game.Tap("UI_Meal/claim_btn");
    game.Wait(3);
    EXPECT_TRUE(IsPressable("UI_Meal/claim_btn"));
    EXPECT_FALSE(MealData::Get().finishBreakfast);

    ComeBackAfter(0.1 * hour);
    EXPECT_FALSE(Shows("meal_btn"));
}

} // namespace
