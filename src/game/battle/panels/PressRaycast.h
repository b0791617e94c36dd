#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

class Camera;

// Tells what a press on the screen points at in the 3D world, if that has one of its tags.
class PressRaycast : public Component {
public:
    static constexpr float reach = 1000;

    void Fields(FieldList& fields) override;
    void Press(Vec2 screenPoint, const Camera& camera);

    Event<Vec2, const RayHit&> onRaycast;

private:
    std::vector<std::string> raycastTags;
    LayerMask raycastMask = LayerMask::All();
};
