/*
 * Turns a drag in pixels into a shift of the battle camera along x and z, leaving its height out.
 */
#include "game/battle/panels/DragCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"

REGISTER_COMPONENT(DragCamera);

void DragCamera::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(DragScale);
}

void DragCamera::Pan(Vec2 pixels) const
{
    BattleManager& battle = BattleManager::Instance();
    // At one pixel per unit and a DragScale of 5, a drag of 100 pixels shifts the camera by -0.5.
    const Vec2 shift = pixels / Canvas::PixelsPerUnit() * (-0.001f * DragScale);
    const Vec3 from = battle.BattleMainCamera()->GetNode().Position();
    battle.GameSceneRoot()->SetCameraPanelPos(from.x + shift.x, from.z + shift.y);
    battle.GameSceneRoot()->cameraMove = false;
}
