/*
 * Plays the main screen through taps and reads back texts, visible nodes and the panel in front.
 * Each test fills in its options before Start, and a later change of screen size takes a restart.
 */
#include "SmallEconomy.h"

namespace {

using MainScreen = SmallEconomy;

TEST_F(MainScreen, ALockedTabExplainsItselfAndOpensAtItsThreshold)
{
    options.overrides.push_back("unlockWarCondition=2");
    Driver& game = Start();
    EXPECT_FALSE(Shows("dailyMission_btn"));
    game.Tap("Bar_War");
    game.Wait(0.3);
    EXPECT_EQ(TextOf("UI_Popups"), "Unlock 2 industries to open War");
    EXPECT_EQ(TopPanel(), "UI_Main");

    // The threshold is 2 and this single upgrade meets it, so the same tab that only explained
    // itself now opens.
    game.Tap(Row(2, "btnUpgrade"));
    game.Wait(3);
    EXPECT_FALSE(Shows("Bar_War/Unlock_img"));
    EXPECT_TRUE(Shows("Bar_War/RedPoint_img"));
    game.Tap("Bar_War");
    EXPECT_EQ(TopPanel(), "UI_War");
}

TEST_F(MainScreen, TheBottomBarFollowsTheViewInFront)
{
    options.overrides.push_back("unlockAll=true");
    Driver& game = Start();
    // No view follows itself in this list, because the tab of the view in front cannot be pressed.
    for (const std::string view : {"War", "Military", "World", "War", "World"}) {
        game.Tap("Bar_" + view);
        game.Wait(0.5);
        EXPECT_EQ(TopPanel(), "UI_" + view);
        EXPECT_TRUE(IsPressable("UI_" + view + "/Bar_Develop"));
        EXPECT_FALSE(IsPressable("Bar_" + view));
    }
    game.Tap("Bar_Develop");
    EXPECT_EQ(TopPanel(), "UI_Main");
    EXPECT_TRUE(IsPressable("UI_Main/Bar_World"));
    EXPECT_TRUE(IsPressable(Row(1, "btnUpgrade")));
}

TEST_F(MainScreen, OnlyATallScreenLowersTheHeader)
{
    options.size = {750, 1575};
    Driver& game = Start();
    // 1575 / 750 is 2.1 and 1590 / 750 is 2.12, so the header must start to drop between these two
    // ratios.
    const float usual = PointOf("powerNum").y;
    game.options.size = {750, 1590};
    game.Restart();
    EXPECT_NEAR(PointOf("powerNum").y, usual + 20, 0.5);
}

} // namespace
