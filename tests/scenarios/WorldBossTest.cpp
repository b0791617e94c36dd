#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "engine/platform/Random.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/battle/panels/UI_WorldBossBar.h"
#include "game/data/ConfigManager.h"
#include "game/online/WorldBossConfig.h"
#include "game/online/panels/UI_World.h"
#include "game/ui/UIMgr.h"
#include "game/units/IWorldBoss.h"
#include "game/units/kinds/Tigger.h"

namespace {

BattleManager& Battle()
{
    return BattleManager::Instance();
}

class WorldBoss : public Scenario {
protected:
    // From the entry to the result's panel. Answers the result, as the battle reckons it at the end.
    BattleManager::WolrdBossResult Fight(const std::vector<ArmyRank>& army)
    {
        Driver& game = *driver;
        Random::Seed(5);
        EnterBossBattle(game);
        EXPECT_EQ(Battle().CurBattleMode, BattleMode::WORLDBOSS);
        PlaceArmy(army);
        const Ref<Tigger> tiger = Battle().curWorldBoss->GetNode().Get<Tigger>();
        scoreAtBegin = tiger->DamageSumUp();
        EXPECT_EQ(tiger->curStepIndex(), 0);
        EXPECT_EQ(tiger->soldierProperty->CurHealth, tiger->currentProperty()->hp);
        EXPECT_FALSE(tiger->inGrandCD());
        game.Tap("beginBattle_btn");
        EXPECT_TRUE(Battle().battleUI->worldBossHp->IsActive());
        game.WaitUntil([] { return !Battle().InBattle; }, 600);
        EXPECT_TRUE(Battle().pcTotalSoldiers.empty());
        EXPECT_FALSE(tiger->isDead());
        const BattleManager::WolrdBossResult result = Battle().GetWolrdBossResult();
        game.WaitFor("continue_btn_over", 10);
        game.Tap("continue_btn_over");
        AwaitMainScreen(game);
        EXPECT_TRUE(UIMgr::Find<UI_World>());
        // The pools have it back, and its score with it.
        EXPECT_EQ(tiger->DamageSumUp(), result.totalDamage);
        return result;
    }

    float scoreAtBegin = -1;
};

TEST_F(WorldBoss, TheBattleEndsWithTheArmyAndASecondOnTheSamePoolsScoresAlike)
{
    Start();
    const std::vector<ArmyRank> army{{"A1", 6}, {"A2", 6}};
    const auto first = Fight(army);
    EXPECT_GT(first.totalDamage, 0);
    EXPECT_GE(first.mainStep, 2);
    const auto reckoned = BattleManager::ReckonBossResult(
        *ConfigManager::Instance().GetWorldBossConfig(SoldierType::WorldBoss1), first.totalDamage);
    EXPECT_EQ(std::tuple(first.mainStep, first.subStep, first.totalSteps),
              std::tuple(reckoned.mainStep, reckoned.subStep, reckoned.totalSteps));

    // Pooled units do not fight quite alike twice, so the second score is only of the same size; but it counts from 0.
    const auto second = Fight(army);
    EXPECT_EQ(scoreAtBegin, 0);
    EXPECT_GT(second.totalDamage, first.totalDamage / 2);
    EXPECT_LT(second.totalDamage, first.totalDamage * 2);
}

} // namespace
