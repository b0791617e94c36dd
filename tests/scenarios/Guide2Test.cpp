/*
 * Takes the research guide to its end three ways: by pressing where it points, by letting its
 * closing words run out, and by leaving it partway. Due() and the open panel are checked
 * separately, because the next guide falls due at the purchase while this one's panel is still up.
 */
#include "driver/GuideScenario.h"
#include "game/data/ConfigManager.h"
#include "game/guide/UI_Guide2.h"

namespace {

bool FirstResearchBought()
{
    // First in the map's own order, which needs at least one entry.
    return ConfigManager::Instance().Intensifies.begin()->second.IsBought();
}

TEST_F(TutorialScenario, TheResearchGuideOpensResearchAndBuysTheFirstRow)
{
    Driver& game = Start([] { DueFor(GuideType::Guide2, 3); });
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide2");
    // The copy's red point sits inside its corner, 40 across and 40 up from its middle.
    const auto* guide = dynamic_cast<UI_Guide2*>(OpenGuide());
    ASSERT_TRUE(guide && guide->research_btn);
    const Ref<Node> redPoint = guide->research_btn->FindBelow("RedPoint_img");
    ASSERT_TRUE(redPoint);
    // Measured in the button's own space, so its place on the screen doesn't matter.
    const auto fromMiddle = guide->research_btn->ToLocal(redPoint->Position());
    ASSERT_TRUE(fromMiddle);
    EXPECT_NEAR(fromMiddle->x, 40, 0.5);
    EXPECT_NEAR(fromMiddle->y, 40, 0.5);
    // The guide catches a press beside its copy.
    EXPECT_THAT(game.Tap(Vec2(30, 700)), testing::HasSubstr("UI_Guide2"));
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("Bar_Research"));
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("btnIntensify"));
    // Done as soon as the research is bought, before the closing words.
    EXPECT_EQ(Due(), GuideType::Guide3);
    // The purchase itself may land some frames after the press.
    game.WaitUntil(FirstResearchBought);
    EXPECT_EQ(Guide(), "UI_Guide2");
    FollowGuide(game);
    game.WaitUntil([] { return !OpenGuide(); }, 2);
    EXPECT_EQ(Due(), GuideType::Guide3);
}

TEST_F(TutorialScenario, TheResearchGuidesClosingWordsGoByThemselves)
{
    Driver& game = Start([] { DueFor(GuideType::Guide2, 3); });
    FollowGuide(game);
    FollowGuide(game);
    // The words outlast 5 seconds and are gone within 2 more, with no press.
    game.Wait(5);
    EXPECT_EQ(Guide(), "UI_Guide2");
    game.WaitUntil([] { return !OpenGuide(); }, 2);
    EXPECT_EQ(Due(), GuideType::Guide3);
}

// A suite name of its own keeps the parameters below to this guide.
class ResearchGuideLeft : public GuideLeft {};

TEST_P(ResearchGuideLeft, LeadsOnToTheNextGuide)
{
    LeaveAndComeBack();
}

INSTANTIATE_TEST_SUITE_P(EachStep, ResearchGuideLeft, testing::ValuesIn(GuideLeft::EachStep(GuideType::Guide2, 3, 3)));

} // namespace
