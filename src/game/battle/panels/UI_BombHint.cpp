/*
 * Keeps a hint above a bomb while its fuse runs. SetInfo binds the bomb and restarts the clock,
 * and Begin shows the node. LateUpdate then moves the hint and sets both fills until the battle,
 * the bomb or the time ends.
 */
#include "game/battle/panels/UI_BombHint.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleManager.h"
#include "game/core/Utils.h"
#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(UI_BombHint);

constexpr float heightOverBomb = 1.5f;

void UI_BombHint::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(cdFill, hpFill);
}

void UI_BombHint::SetInfo(BaseSoldier& bomb, float seconds)
{
    host = &bomb;
    countTime = seconds;
    timer = 0;
    Dispose();
}

void UI_BombHint::LateUpdate()
{
    timer += Time::Delta();
    BattleManager& battle = BattleManager::Instance();
    const Ref<Camera> camera = battle.BattleMainCamera();
    // The time is tested before the division below, so a fuse of 0 seconds just hides the hint; 1
    // second of 4 leaves a fill of 0.75.
    if (!battle.InBattle || !camera || !host || host->isDead() || timer >= countTime) {
        Dispose();
        return;
    }
    cdFill->SetFill(1 - timer / countTime);
    hpFill->SetFill(host->soldierProperty->normalizedHealth());
    const Vec3 above = host->GetNode().Position() + Vec3(0, heightOverBomb, 0);
    GetNode().SetAnchoredPosition(Utils::Wrold2AnchorPosition(above, *camera));
}
