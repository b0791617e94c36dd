#include "driver/GuideScenario.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"

// The income of an absence and a guide never share the screen: whichever comes first stays usable, and the other
// waits for it.
namespace {

constexpr double hour = 3600;

bool FirstResearchBought()
{
    return ConfigManager::Instance().Intensifies.begin()->second.IsBought();
}

// Plays the research guide through, and answers whether it bought the research.
bool FollowResearchGuide(Driver& game)
{
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("Bar_Research"));
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("btnIntensify"));
    game.WaitUntil(FirstResearchBought);
    FinishGuide(game);
    return FirstResearchBought();
}

TEST_F(TutorialScenario, AGuideDueOnReturnWaitsForTheIncomeOfTheAbsence)
{
    Driver& game = Start([] { DueFor(GuideType::Guide2, 3); });
    game.WaitUntil(GuideAsks);
    // Until the first second of income the game has no time of the last visit.
    game.Wait(1.1);
    game.Quit();
    game.Restart(5 * hour);
    game.WaitFor("UI_Offline");
    game.Wait(1);
    EXPECT_EQ(Guide(), "");
    EXPECT_THAT(game.Tap("BtnPowerGet"), testing::HasSubstr("BtnPowerGet"));
    game.WaitUntil([] { return !Shows("UI_Offline"); });

    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide2");
    EXPECT_TRUE(FollowResearchGuide(game));
    EXPECT_EQ(Due(), GuideType::Guide3);
}

TEST_F(TutorialScenario, TheIncomeOfAnAbsenceDuringAGuideWaitsForItsEnd)
{
    Driver& game = Start([] { DueFor(GuideType::Guide2, 3); });
    game.WaitUntil(GuideAsks);
    game.Wait(1.1);
    game.Away(3 * hour);
    game.Wait(1);
    EXPECT_FALSE(Shows("UI_Offline"));
    ASSERT_TRUE(GuideAsks());

    const double played = PlayerData::Get().inGameTime;
    EXPECT_TRUE(FollowResearchGuide(game));
    game.WaitFor("UI_Offline");
    // The time spent in the guide paid its own income, and does not count as away.
    EXPECT_GT(PlayerData::Get().inGameTime - played, 2);
    EXPECT_NEAR(GameManager::Instance().getOfflineTime(), 3 * hour, 1);
    game.Tap("BtnPowerGet");
    game.WaitUntil([] { return !Shows("UI_Offline"); });
}

} // namespace
