/*
 * Plays four short guides to their end: the upgrade mode, the epoch missions, the double income
 * and the first revolution. DueFor, run inside Start, makes a guide due with a given number of
 * industries; the test then waits until the guide asks, presses where it points and checks what
 * the game and the next due guide have become. The epoch and revolution tests run once per
 * parameter, for the ways a player can go through them. The last suite leaves the same four guides
 * partway and comes back, using the shared GuideLeft fixture.
 */
#include "driver/GuideScenario.h"
#include "driver/ScreenReading.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/data/GuideData.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Intensify.h"
#include "game/progression/panels/UI_MMItem.h"
#include "game/progression/panels/UI_MainMission.h"
#include "game/ui/UIMgr.h"

namespace {

using testing::HasSubstr;

TEST_F(TutorialScenario, TheUpgradeModeGuideSwitchesTheModeOnce)
{
    Driver& game = Start([] { DueFor(GuideType::Guide5, 5); });
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide5");
    // Tap answers the path of what took the press. Away from the button that is the guide's own
    // panel, so nothing beneath it is reached.
    EXPECT_THAT(game.Tap(Vec2(30, 700)), HasSubstr("UI_Guide5"));
    EXPECT_THAT(FollowGuide(game), HasSubstr("btnUpgradeMode"));
    game.WaitUntil([] { return !OpenGuide(); }, 2);
    EXPECT_EQ(PlayerData::Get().UpgradeMode, UpgradeMode::Ten);
    EXPECT_EQ(Due(), GuideType::Guide6);
}

Ref<UI_MainMission> Missions()
{
    // Callers use the result without a check, so the panel must have been opened before. It is
    // still found after closing, which the epoch test needs for its last look at IsActive().
    return UIMgr::Find<UI_MainMission>();
}

bool ListScrolls()
{
    return Missions()->content->GetInParents<ScrollView>()->Scrolls(Vertical);
}

// The go-to buttons of the mission rows that take presses.
int WorkingGotos()
{
    int working = 0;
    // Adds 1 for a row whose button is both enabled and visible through all its parents, so a
    // hidden row doesn't count.
    for (const Ref<UI_MMItem1>& row : Missions()->content->GetAllInChildren<UI_MMItem1>())
        working += row->goto_btn->IsEnabled() && row->goto_btn->GetNode().IsActiveInHierarchy();
    return working;
}

// Pressed during the list's hint, or left to its countdown, the list step leads to the close button once, and gives
// the list back its scrolling and its go-to buttons.
class EpochGuide : public TutorialScenario, public testing::WithParamInterface<bool> {};

TEST_P(EpochGuide, ShowsTheMissionsThenClosesThem)
{
    const bool isPressed = GetParam();
    Driver& game = Start([] { DueFor(GuideType::Guide7, 7); });
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide7");
    EXPECT_THAT(FollowGuide(game), HasSubstr("curEpoch_btn"));
    // CanSkip marks the list step, where a press moves the guide on without a button to aim at.
    game.WaitUntil([] { return OpenGuide()->CanSkip(); });
    const int gotos = WorkingGotos();
    EXPECT_FALSE(ListScrolls());
    EXPECT_EQ(gotos, 0);
    // A press within the hole reaches the list, whose go-to buttons do nothing, and moves the guide on.
    if (isPressed)
        EXPECT_THAT(game.Tap("UI_MainMission/goto_btn"), HasSubstr("goto_btn"));
    // Holds for both parameters: the press on a go-to button has neither closed the missions nor
    // led away from them.
    EXPECT_EQ(Guide(), "UI_Guide7");
    EXPECT_TRUE(Missions()->IsActive());
    // After a press this ends early. Without one it is the countdown that ends the reading, within
    // the 7 seconds allowed.
    game.WaitUntil([] { return !OpenGuide()->IsReading(); }, 7);
    // The list is free again while the guide is still open and before the close button is pressed.
    EXPECT_TRUE(ListScrolls());
    EXPECT_GT(WorkingGotos(), 0);
    EXPECT_THAT(FollowGuide(game), HasSubstr("close_btn"));
    game.WaitUntil([] { return !OpenGuide(); }, 2);
    EXPECT_FALSE(Missions()->IsActive());
    EXPECT_EQ(Due(), GuideType::Guide8);
}

// Bool() gives false and true: one run waits for the countdown, the other presses.
INSTANTIATE_TEST_SUITE_P(PressedOrWaited, EpochGuide, testing::Bool());

TEST_F(TutorialScenario, TheDoubleIncomeGuideOpensItsPanel)
{
    Driver& game = Start([] { DueFor(GuideType::Guide8, 8); });
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide8");
    EXPECT_THAT(game.Tap(Vec2(30, 700)), HasSubstr("UI_Guide8"));
    EXPECT_THAT(FollowGuide(game), HasSubstr("btnDoubleBenefit"));
    game.WaitUntil([] { return !OpenGuide(); }, 2);
    EXPECT_TRUE(Shows("UI_DoubleBenefit"));
    // Guide8_1 comes between Guide8 and Guide9.
    EXPECT_EQ(Due(), GuideType::Guide8_1);
}

// Where the player is when the revolution guide opens, and what it points at first.
struct RevolutionStart {
    // An empty tab leaves the player on the main screen. Otherwise the research view is opened
    // first, on that tab.
    std::string_view tab, first;
};

class RevolutionGuide : public TutorialScenario, public testing::WithParamInterface<RevolutionStart> {};

TEST_P(RevolutionGuide, LeadsThroughTheFirstRevolutionFromWhereThePlayerIs)
{
    const RevolutionStart start = GetParam();
    Driver& game = Start([] {
        DueFor(GuideType::Guide9, 10);
        // Not yet earned, so that the guide waits while the research view is opened.
        std::erase(GuideData::Get().conditionList, NameOf(GuideCondition::ReachRevolutionCondition));
        GameManager::Instance().totalPower = 0;
    });
    if (!start.tab.empty()) {
        game.Tap("Bar_Research");
        // BarIntensify gets no tap of its own, since opening the research view is expected to show
        // it.
        if (start.tab != "BarIntensify")
            game.Tap(start.tab);
        game.Wait(0.5);
    }
    // The power is set before the condition is reached, so that it is there when the guide opens.
    GameManager::Instance().totalPower = 1e12;
    GuideManager::Instance().ReachCondition(GuideCondition::ReachRevolutionCondition);
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide9");
    // The hint shows only when the guide starts from the main screen.
    EXPECT_EQ(OpenGuide()->hint->IsActiveInHierarchy(), start.tab.empty());
    EXPECT_THAT(FollowGuide(game), HasSubstr(start.first));
    FinishGuide(game);
    game.WaitUntil([] { return PlayerData::Get().revolutionCount == 1; });
    EXPECT_EQ(Due(), GuideType::Guide10);
}

// The guide passes over what the player has already done: from the main screen it begins at
// Bar_Research, from another research tab at BarRevolution, and on the revolution tab at
// BtnPractice.
INSTANTIATE_TEST_SUITE_P(Tabs, RevolutionGuide,
                         testing::Values(RevolutionStart{"", "Bar_Research"},
                                         RevolutionStart{"BarIntensify", "BarRevolution"},
                                         RevolutionStart{"BarIndustry", "BarRevolution"},
                                         RevolutionStart{"BarRevolution", "BtnPractice"}));

// A suite name of its own lets this file give GuideLeft its own list of cases.
class ShortGuideLeft : public GuideLeft {};

TEST_P(ShortGuideLeft, LeadsOnToTheNextGuide)
{
    LeaveAndComeBack();
}

std::vector<LeftGuide> ShortGuideSteps()
{
    std::vector<LeftGuide> cases;
    // Each entry holds the guide, the industries opened and the presses it takes. Guide7 has 3:
    // the epoch button, the list and the close button.
    for (const auto& [guide, industries, presses] : {std::tuple{GuideType::Guide5, 5, 1},
                                                     {GuideType::Guide7, 7, 3},
                                                     {GuideType::Guide8, 8, 1},
                                                     {GuideType::Guide9, 10, 3}})
        std::ranges::copy(GuideLeft::EachStep(guide, industries, presses), std::back_inserter(cases));
    return cases;
}

// The list is built while the tests are registered, before a game runs, so ShortGuideSteps must
// not need one.
INSTANTIATE_TEST_SUITE_P(EachStep, ShortGuideLeft, testing::ValuesIn(ShortGuideSteps()));

} // namespace
