#include "game/military/panels/UI_BattleFormation_New.h"

#include "engine/ui/Button.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/military/FormationManager.h"

REGISTER_COMPONENT(UI_BattleFormation_New);

void UI_BattleFormation_New::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(beginBattle_btn, quit_btn);
}

void UI_BattleFormation_New::OnCreate()
{
    beginBattle_btn->onClick.Add(this, &UI_BattleFormation_New::OnBeginBattleButtonDown);
    quit_btn->onClick.Add(this, [] { BattleManager::Instance().ExitBattleScene(false, false); });
}

void UI_BattleFormation_New::OnView()
{
    UIBase::OnView();
    FormationManager::Instance().Reset();
}

void UI_BattleFormation_New::OnBeginBattleButtonDown()
{
    if (FormationManager::Instance().CurPopulation <= 0)
        return;
    BattleManager& battle = BattleManager::Instance();
    battle.GameSceneRoot()->HidePlaceArea();
    Close(true);
    battle.InitBattle();
}
