/*
 * Wires each button to leave the battle with its own fixed result and then destroy this
 * component's node.
 */
#include "game/battle/panels/UI_BattleTest.h"

#include "engine/ui/Button.h"
#include "game/battle/BattleManager.h"

REGISTER_COMPONENT(UI_BattleTest);

void UI_BattleTest::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(win_btn, fail_btn);
}

void UI_BattleTest::OnCreate()
{
    // The flag is copied into each handler, as the pairs are gone once the loop ends.
    for (const auto& [button, isWin] : {std::pair(win_btn, true), std::pair(fail_btn, false)})
        button->onClick.Add(this, [this, won = isWin] {
            BattleManager::Instance().ExitBattleScene(won, true);
            GetNode().Destroy();
        });
}
