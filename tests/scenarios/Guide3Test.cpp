#include "driver/Battles.h"
#include "driver/Guides.h"
#include "driver/Scenario.h"
#include "driver/ScreenReading.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Records.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/UI_Guide3.h"
#include "game/military/FormationManager.h"
#include "game/ui/UIMgr.h"
#include "game/units/BaseSoldier.h"
#include "game/units/SoldierProperty.h"
#include "game/warmap/WarManager.h"

namespace {

// A player who has just unlocked the fourth industry, with the tutorial on, and taps only where the guide points.
class FirstBattleGuide : public Scenario {
protected:
    FirstBattleGuide() { std::erase(options.overrides, "useGuide=false"); }

    Driver& StartDue() { return Start(PrepareBattleGuide); }

    static Ref<UI_Guide3> Guide() { return UI_Guide3::Running(); }
    // The guide's panel, whichever guide is due.
    static Ref<UI_Guide3> Panel() { return UIMgr::Find<UI_Guide3>(NameOf(GuideType::Guide3)); }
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
        for (int line = 0; line < 30 && AsksToDraw(); ++line) {
            SlideWithTheFinger(game, float(line % 3 - 1) * 50);
            game.Wait(0.3);
        }
    }

    // Does what the guide asks next: draws, or taps where it points.
    std::string Next(Driver& game)
    {
        // The pointers of the step just done may stay a moment.
        game.Wait(0.6);
        game.WaitUntil(Waits, 40);
        if (AsksToDraw()) {
            Draw(game);
            return "drawing";
        }
        return FollowGuide(game);
    }

    // Does what the guide asks until its panel closes, which the guided second skill does.
    void FollowToTheEnd(Driver& game)
    {
        for (int step = 0; step < 20 && Guide(); ++step)
            Next(game);
        ASSERT_FALSE(Guide());
    }

    // Wins the guided battle, leaves it and finds the next guide due.
    void WinAndLeave(Driver& game)
    {
        EXPECT_EQ(Time::Scale(), BattleManager::Instance().BattleTimeScale());
        EXPECT_EQ(Due(), GuideType::Guide3);
        DefeatOpponent(game);
        LeaveBattle(game);
        EXPECT_EQ(Due(), GuideType::Guide4);
        EXPECT_TRUE(GuideManager::HasReached(GuideCondition::FirstFinishBattle));
        // The next guide opens on the way back.
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
        game.WaitUntil([] { return OpenGuide() && OpenGuide()->Identity() == "UI_Guide4"; });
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
    WinAndLeave(game);
}

// Quitting or killing the game at any step and starting again leads through the guide once more, from the war button:
// the area already taken is passed at once. A tap away from what the guide points at changes nothing.
// Lines that place the infantry's last soldier exactly, with none refused, end the first drawing all the same.
TEST_F(FirstBattleGuide, ShowsTheBadgeOnceTheInfantryIsPlacedExactly)
{
    Driver& game = StartDue();
    for (int step = 0; step < 3; ++step)
        Next(game);
    game.WaitUntil(AsksToDraw, 40);
    const FormationManager& formation = FormationManager::Instance();
    for (int line = 0; line < 40 && formation.GetRemainPopulation("A1") >= FormationManager::WeightOf("A1"); ++line) {
        // A short stroke places one soldier.
        const GuidePanel& guide = *OpenGuide();
        const Vec2 start = FlipY(Canvas::WorldToScreen(guide.finger->Position())) + Vec2(float(line % 6) * 60, 0);
        game.Drag({start, start + Vec2(30, 0)});
        game.Frames(2);
    }
    ASSERT_LT(formation.GetRemainPopulation("A1"), FormationManager::WeightOf("A1"));
    game.WaitUntil([] { return OpenGuide() && OpenGuide()->CanSkip(); }, 5);
    EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
}

// Each drawing step says what to draw and how many of it are placed of all that fit, and counts as the player draws.
TEST_F(FirstBattleGuide, TheDrawingHintsCountThePlacedSoldiers)
{
    Driver& game = StartDue();
    for (int step = 0; step < 3; ++step)
        Next(game);
    const FormationManager& formation = FormationManager::Instance();
    const auto hint = [] { return Guide()->hint->GetInChildren<Text>()->PlainText(); };
    // Short strokes of one soldier each, where the finger slides, until `placed` of the kind are on the field.
    const auto placeUntil = [&](const std::string& kind, int placed) {
        const int weight = FormationManager::WeightOf(kind);
        for (int line = 0;
             line < 20 && (formation.TypeLimit(kind) - formation.GetRemainPopulation(kind)) / weight < placed; ++line) {
            const Vec2 start =
                FlipY(Canvas::WorldToScreen(OpenGuide()->finger->Position())) + Vec2(float(line % 6) * 60, 0);
            game.Drag({start, start + Vec2(30, 0)});
            game.Frames(2);
        }
    };

    game.WaitUntil(AsksToDraw, 40);
    game.Wait(0.6);
    const int spearmen = formation.TypeLimit("A1") / FormationManager::WeightOf("A1");
    ASSERT_GT(spearmen, 3);
    EXPECT_EQ(hint(), Word("Guide3-4", 0, spearmen));
    for (const int placed : {1, 3}) {
        placeUntil("A1", placed);
        EXPECT_EQ(hint(), Word("Guide3-4", placed, spearmen));
    }

    Draw(game);
    game.WaitUntil(GuideAsks);
    Next(game);
    EXPECT_THAT(Next(game), testing::HasSubstr("soldierItem_btn"));
    game.WaitUntil(AsksToDraw, 40);
    game.Wait(0.6);
    const int archers = (FormationManager::ArmyLimit() - formation.CurPopulation) / FormationManager::WeightOf("A2");
    ASSERT_GT(archers, 2);
    EXPECT_EQ(hint(), Word("Guide3-7", 0, archers));
    placeUntil("A2", 2);
    EXPECT_EQ(hint(), Word("Guide3-7", 2, archers));
    EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
}

TEST_F(FirstBattleGuide, StartsAgainAfterAQuitOrAKillAtEveryStepAndIgnoresStrayTaps)
{
    constexpr int steps = 11;
    for (int stop = 0; stop < steps; ++stop) {
        const bool kills = stop % 2 == 1;
        SCOPED_TRACE(fmt::format("{} at step {}", kills ? "killed" : "quit", stop));
        const TempFolder folder;
        options.data = folder.Path();
        Driver& game = driver.emplace(options);
        game.Prepare(PrepareBattleGuide);
        for (int step = 0; step < stop; ++step)
            Next(game);
        game.WaitUntil(Waits, 40);
        // The ring settles for a moment after each step.
        game.Wait(0.8);
        const Vec3 pointed = Guide()->circle->Position();
        // A press anywhere is what moves a reading step on.
        if (!Guide()->CanSkip()) {
            game.Tap(Vec2(700, 180));
            game.Wait(0.5);
            ASSERT_TRUE(Guide());
            EXPECT_TRUE(Waits());
            EXPECT_EQ(Guide()->circle->Position(), pointed);
            EXPECT_FALSE(stop == 0 && Node::FindActive("UI_War"));
        }

        kills ? game.Kill() : game.Quit();
        game.Restart();
        EXPECT_EQ(Due(), GuideType::Guide3);
        game.WaitUntil(GuideAsks);
        EXPECT_THAT(Next(game), testing::HasSubstr("Bar_War"));
        FollowToTheEnd(game);
        WinAndLeave(game);
        driver.reset();
    }
}

// A map that stands already is not built again when the guide opens the war tab, and the guide goes on at once.
TEST_F(FirstBattleGuide, GoesOnOverAMapBuiltEarlierInTheRun)
{
    Driver& game = Start([] {
        PrepareBattleGuide();
        GuideData::Get().conditionList = {"None", "UnlcokThree"};
    });
    game.Tap("Bar_War");
    game.WaitUntil([] { return WarManager::Instance().IsBuilt(); });
    game.Tap("Bar_Develop");
    GuideManager::Instance().ReachCondition(GuideCondition::UnlcokFour);
    game.WaitUntil(GuideAsks);
    EXPECT_THAT(Next(game), testing::HasSubstr("Bar_War"));
    EXPECT_THAT(Next(game), testing::HasSubstr("1-3"));
    EXPECT_THAT(Next(game), testing::HasSubstr("2-3"));
    game.WaitUntil(AsksToDraw, 40);
}

// A camp that opens no battle when the avatar arrives leaves the map to the player instead of a panel that blocks it.
TEST_F(FirstBattleGuide, EndsWhenTheFirstCampOpensNoBattle)
{
    Driver& game = StartDue();
    Next(game);
    Next(game);
    game.WaitUntil([] { return Guide() && Guide()->enemy_btn; }, 10);
    WarData::Get().enemyTransDict["2-3"] = "nobody";
    EXPECT_THAT(Next(game), testing::HasSubstr("2-3"));
    game.WaitUntil([] { return !Panel(); }, 5);
    EXPECT_EQ(Due(), GuideType::Guide4);
    EXPECT_EQ(BattleManager::Instance().CurBattleMode, BattleMode::NOT_IN_BATTLE);
    game.log.TakeErrors();
    // The map takes taps again.
    EXPECT_THAT(game.Tap("Bar_Develop"), testing::HasSubstr("Bar_Develop"));
}

// When the second skill has nobody left to cast it, the battle is decided before it, or the battle is left while the
// guide has stopped it, the guide lets go and the battle runs at its own pace.
TEST_F(FirstBattleGuide, LetsTheBattleRunWhenTheSecondSkillCannotBeAimedOrTheBattleIsLeft)
{
    const auto archersFall = [] {
        for (const Ref<BaseSoldier>& soldier : BattleManager::SoldierList(BattleManager::Instance().pcTotalSoldiers))
            if (soldier->soldierType == SoldierType::A2)
                soldier->soldierProperty->Damage(DamageType::Near, 1e9f);
    };
    const auto leave = [] { BattleManager::Instance().ExitBattleScene(false, false); };
    const auto foeFalls = [this] { DefeatOpponent(*driver); };
    struct Case {
        std::string what;
        // Steps followed first: 9 ends with the first skill tapped, 10 with the second.
        int steps;
        std::function<void()> happens;
        bool leaves;
    };
    const std::vector<Case> cases = {
        {"the archers fall after the first skill", 9, archersFall, false},
        {"the archers fall while the second is aimed", 10, archersFall, false},
        {"the foe falls after the first skill", 9, foeFalls, false},
        {"the battle is left at the first skill", 8, leave, true},
        {"the battle is left while the second is aimed", 10, leave, true},
    };
    for (const Case& when : cases) {
        SCOPED_TRACE(when.what);
        const TempFolder folder;
        options.data = folder.Path();
        Driver& game = driver.emplace(options);
        game.Prepare(PrepareBattleGuide);
        for (int step = 0; step < when.steps; ++step)
            Next(game);
        // After the first skill's tap the guide waits a moment before it shows the second.
        if (when.steps != 9)
            game.WaitUntil(GuideAsks, 40);
        when.happens();
        game.WaitUntil([] { return !Panel(); }, 5);
        EXPECT_NE(Time::Scale(), 0);
        if (when.leaves) {
            AwaitMainScreen(game);
            EXPECT_EQ(Due(), GuideType::Guide4);
        } else {
            EXPECT_FALSE(BattleManager::Instance().battleUI->hollowOutMask->IsActive());
            game.Wait(1);
            EXPECT_EQ(Time::Scale(), BattleManager::Instance().BattleTimeScale());
        }
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
        driver.reset();
    }
}

} // namespace
