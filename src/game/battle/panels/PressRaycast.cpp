/*
 * Casts a ray from a screen point and raises onRaycast when the hit collider's node has a listed
 * tag.
 */
#include "game/battle/panels/PressRaycast.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(PressRaycast);

void PressRaycast::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(raycastTags, raycastMask);
}

void PressRaycast::Press(Vec2 screenPoint, const Camera& camera)
{
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screenPoint), reach, raycastMask);
    // Just the one returned hit is tested, and an empty tag list reports nothing.
    if (hit && std::ranges::count(raycastTags, hit->collider->GetNode().tag) > 0)
        onRaycast(screenPoint, *hit);
}
