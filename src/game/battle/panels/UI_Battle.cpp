#include "game/battle/panels/UI_Battle.h"

#include "engine/ui/Button.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/BattleResult.h"

REGISTER_COMPONENT(UI_Battle);

void UI_Battle::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(moveItemPanel, backButton, result);
}

void UI_Battle::OnCreate()
{
    backButton->onClick.Add(this, [] { BattleManager::Instance().ExitBattleScene(false, false); });
}

void UI_Battle::ShowResult(bool win)
{
    // Leaving now would turn a win into a loss.
    backButton->SetActive(false);
    result->Show(win);
}
