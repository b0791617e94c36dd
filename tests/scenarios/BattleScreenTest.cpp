#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "driver/ScreenReading.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/battle/panels/UI_PressBtn.h"
#include "game/battle/panels/UI_WorldBossBar.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/units/BaseSoldier.h"

class BattleScreen : public Scenario {
protected:
    // Nobody falls unless the test sees to it.
    Driver& Fight()
    {
        BeginBattle(*driver, {{"A1", 4}, {"A2", 3}}, "Scouts");
        for (const auto* camp : {&Battle().pcTotalSoldiers, &Battle().aiTotalSoldiers})
            for (const Ref<BaseSoldier>& soldier : *camp)
                soldier->soldierProperty->CurHealth = soldier->soldierProperty->Health = 1e6f;
        driver->Frames(2);
        return *driver;
    }
    static BattleManager& Battle() { return BattleManager::Instance(); }
    static UI_Battle& Hud() { return *Battle().battleUI; }
    static Node& Part(std::string_view name) { return *Hud().GetNode().FindBelow(name); }
    static Vec2 MiddleOf(std::string_view name)
    {
        const Vec2 point = Canvas::WorldToScreen(Part(name).Position());
        return {point.x, Canvas::Viewport().max.y - point.y};
    }
};

TEST_F(BattleScreen, SkillsAreCastAtOnceOrAimedAndNeverFromACoolingButton)
{
    Start();
    Driver& game = Fight();
    game.Drag({MiddleOf("Skill1"), {375, 500}});
    EXPECT_EQ(Battle().curSkillSoldierType, SoldierType::Invalid);

    game.Wait(3.1);
    ASSERT_FALSE(Hud().isSkillUnderCD(SoldierType::A1));
    game.Tap("Skill0");
    EXPECT_TRUE(Hud().isSkillUnderCD(SoldierType::A1));
    EXPECT_FALSE(Hud().isShowSkillHint());

    game.Tap("Skill1");
    game.Drag({MiddleOf("Skill0"), {375, 500}});
    ASSERT_TRUE(Hud().isShowSkillHint());
    game.Tap(Vec2{600, 500});
    EXPECT_TRUE(Hud().isSkillUnderCD(SoldierType::A2));
    EXPECT_GT(Battle().GameSceneRoot()->skillUsed->Position().x, 2);

    game.WaitUntil([] { return !Hud().isSkillUnderCD(SoldierType::A2); });
    game.Drag({MiddleOf("Skill1"), {150, 500}});
    EXPECT_TRUE(Hud().isSkillUnderCD(SoldierType::A2));
    EXPECT_LT(Battle().GameSceneRoot()->skillUsed->Position().x, -2);
}

TEST_F(BattleScreen, ADragPansTheCameraAndBackRetreats)
{
    Start();
    Driver& game = Fight();
    EXPECT_FALSE(Shows("SpeedUp"));
    game.Drag({{200, 700}, {400, 700}});
    const BattleGameScene& scene = *Battle().GameSceneRoot();
    EXPECT_LT(scene.RenderCamreas->Position().x, -2);
    EXPECT_FALSE(scene.cameraMove);
    game.Tap("backButton");
    AwaitMainScreen(game);
    EXPECT_FALSE(Battle().InBattle);
}

TEST_F(BattleScreen, ADecidedBattleHasNoRetreatAndNoSkills)
{
    Start();
    Driver& game = Fight();
    for (const Ref<BaseSoldier>& soldier : BattleManager::SoldierList(Battle().aiTotalSoldiers))
        soldier->onDead(true);
    game.Frames(1);
    ASSERT_FALSE(Battle().InBattle);
    EXPECT_FALSE(Shows("backButton"));
    game.Wait(4);
    EXPECT_FALSE(Part("Skill0").Get<UI_PressBtn>()->interactable);
}

TEST_F(BattleScreen, TheBossBarCountsEmptiedBandsAcrossStages)
{
    Start();
    Fight();
    const auto countAt = [](int stage, float health) {
        Hud().worldBossHp->SetSetp(stage, 60, {10, 20, 30});
        Hud().worldBossHp->SetCurAmount(health);
        return Part("box").Get<Text>()->GetText();
    };
    EXPECT_EQ(countAt(0, 59), "0");
    EXPECT_EQ(countAt(0, 49), "1");
    EXPECT_EQ(countAt(1, 60), "1");
    EXPECT_EQ(countAt(1, 59), "3");
}

TEST_F(BattleScreen, DoubleIncomeOffersASpeedThatIsRemembered)
{
    Start();
    GameManager::Instance().SyncDoubleBenefitTime();
    Driver& game = Fight();
    game.Tap("SpeedUp");
    EXPECT_EQ(Time::Scale(), 2);
    game.Tap("backButton");
    AwaitMainScreen(game);
    EXPECT_EQ(Time::Scale(), 1);

    Fight();
    EXPECT_EQ(Time::Scale(), 2);
    game.Tap("SpeedUp");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PlayerData::Get().BattleTimeScale, 0);
}
