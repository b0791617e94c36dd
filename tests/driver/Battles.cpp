#include "driver/Battles.h"

#include "game/battle/BattleManager.h"
#include "game/core/LoadSceneManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/WarData.h"
#include "game/online/WorldBossConfig.h"
#include "game/units/BaseSoldier.h"
#include "game/warmap/MapText.h"

namespace {

void AwaitScene(Driver& game, std::string_view panel)
{
    game.WaitUntil([] { return !LoadSceneManager::Instance().IsLoading(); });
    game.WaitFor(panel);
    game.Wait(0.5);
}

} // namespace

void PrepareCampBattle(int warLevel, const std::string& area)
{
    WarData& war = WarData::Get();
    war.curWarLevel = warLevel;
    war.warConfigMD5 = MapText::Load(warLevel).Digest();
    war.isCompletedInit = true;
    war.curBattleArea = area;
    war.enemyTransDict[area] = "Scouts-1-grass";
}

void EnterBattle(Driver& game, const std::string& enemyGroup, int level)
{
    BattleManager::Instance().EnterPVE(enemyGroup, level, "grass");
    AwaitField(game);
}

void EnterBossBattle(Driver& game)
{
    BattleManager::Instance().EnterWorldBoss(*ConfigManager::Instance().GetWorldBossConfig(SoldierType::WorldBoss1),
                                             "1");
    AwaitField(game);
}

void AwaitField(Driver& game)
{
    AwaitScene(game, "beginBattle_btn");
}

void AwaitMainScreen(Driver& game)
{
    AwaitScene(game, "Bar_Develop");
}

void LeaveBattle(Driver& game)
{
    const BattleManager& battle = BattleManager::Instance();
    if (!battle.pcTotalSoldiers.empty() && !battle.aiTotalSoldiers.empty()) {
        game.Tap("backButton");
    } else {
        const std::string_view button = battle.aiTotalSoldiers.empty() ? "claim_btn1" : "continue_btn_lose";
        game.WaitFor(button);
        game.Tap(button);
    }
    AwaitMainScreen(game);
}

void DefeatOpponent(Driver& game)
{
    for (const Ref<BaseSoldier>& soldier : BattleManager::SoldierList(BattleManager::Instance().aiTotalSoldiers))
        soldier->onDead(true);
    game.Frames(1);
}

void PlaceArmy(const std::vector<ArmyRank>& army)
{
    constexpr float spacing = 1.2f;
    float z = 3;
    for (const ArmyRank& rank : army) {
        for (int i = 0; i < rank.count; ++i)
            BattleManager::Instance().GenerateSoldier_PC(rank.kind, {(i - (rank.count - 1) / 2.0f) * spacing, 0, z});
        z -= spacing;
    }
}

void BeginBattle(Driver& game, const std::vector<ArmyRank>& army, const std::string& enemyGroup, int level)
{
    EnterBattle(game, enemyGroup, level);
    PlaceArmy(army);
    game.Tap("beginBattle_btn");
}
