#include "driver/Battles.h"
#include "driver/Guides.h"
#include "driver/Scenario.h"
#include "driver/ScreenReading.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/data/Records.h"
#include "game/guide/GuideManager.h"
#include "game/guide/UI_Guide3.h"
#include "game/ui/UIMgr.h"

namespace {

// A player who has just unlocked the fourth industry, with the tutorial on, and taps only where the guide points.
class FirstBattleGuide : public Scenario {
protected:
    FirstBattleGuide() { std::erase(options.overrides, "useGuide=false"); }

    Driver& StartDue()
    {
        return Start([] {
            GuideData& guides = GuideData::Get();
            guides.guideIndex = int(GuideType::Guide3);
            guides.conditionList = {"None", "UnlcokThree", "UnlcokFour"};
            guides.unlockCount = 4;
            for (size_t industry = 0; industry < 4; ++industry)
                PlayerData::Get().objectLevel.at(industry) = std::max(PlayerData::Get().objectLevel.at(industry), 1);
        });
    }

    static Ref<UI_Guide3> Guide() { return UI_Guide3::Running(); }
    static GuideType Due() { return GuideManager::Instance().CurGuideType; }
    static Ref<Node> Mask1()
    {
        const Ref<Node> formation = Node::FindActive("UI_BattleFormation_New");
        return formation ? formation->FindBelow("Mask1") : nullptr;
    }
    // The finger slides over the strip to draw on.
    static bool AsksToDraw() { return GuideAsksToSlide() && Mask1() && Mask1()->IsActive(); }
    static bool Waits() { return AsksToDraw() || GuideAsks(); }

    // Draws where the finger slides, a little lower or higher each time, until the guide asks for something else.
    static void Draw(Driver& game)
    {
        for (int line = 0; line < 9 && AsksToDraw(); ++line) {
            SlideWithTheFinger(game, float(line % 3 - 1) * 50);
            game.Wait(0.3);
        }
    }

    // Does what the guide asks next: draws, or taps where it points.
    std::string Next(Driver& game)
    {
        game.WaitUntil(Waits, 40);
        if (AsksToDraw()) {
            Draw(game);
            return "drawing";
        }
        return FollowGuide(game);
    }
};

TEST_F(FirstBattleGuide, LeadsFromTheMainScreenThroughTheFirstBattleAndAdvancesWhenItIsLeft)
{
    Driver& game = StartDue();
    game.WaitUntil(GuideAsks);
    ASSERT_TRUE(Guide());
    EXPECT_THAT(Next(game), testing::HasSubstr("Bar_War"));
    EXPECT_THAT(Next(game), testing::HasSubstr("1-3"));
    EXPECT_THAT(Next(game), testing::HasSubstr("2-3"));
    game.WaitUntil(AsksToDraw, 40);
    EXPECT_TRUE(BattleManager::Instance().InBattle || Node::FindActive("UI_BattleFormation_New"));
    // The infantry up to its limit, the badge that says so, the second type, and it up to the army's limit.
    EXPECT_EQ(Next(game), "drawing");
    game.WaitUntil(GuideAsks);
    EXPECT_TRUE(Guide()->CanSkip());
    Next(game);
    EXPECT_THAT(Next(game), testing::HasSubstr("soldierItem_btn"));
    EXPECT_EQ(Next(game), "drawing");
    EXPECT_THAT(Next(game), testing::HasSubstr("beginBattle_btn"));
    // The battle stops for each skill, and for the aim of the second.
    game.WaitUntil(GuideAsks, 40);
    EXPECT_EQ(Time::Scale(), 0);
    Next(game);
    game.WaitUntil(GuideAsks, 40);
    EXPECT_EQ(Time::Scale(), 0);
    Next(game);
    game.WaitUntil(GuideAsks, 40);
    EXPECT_TRUE(BattleManager::Instance().battleUI->hollowOutMask->IsActive());
    Next(game);
    game.WaitUntil([] { return !Guide(); });
    EXPECT_EQ(Time::Scale(), BattleManager::Instance().BattleTimeScale());
    EXPECT_EQ(Due(), GuideType::Guide3);

    DefeatOpponent(game);
    LeaveBattle(game);
    EXPECT_EQ(Due(), GuideType::Guide4);
    EXPECT_TRUE(GuideManager::HasReached(GuideCondition::FirstFinishBattle));
}

} // namespace
