#pragma once

#include "engine/scene/Component.h"

class Body;

// A circle that agents go round and cannot push, such as a unit that stands and fights. It may move and be switched at
// any time. Walls and other scenery are cut out of the NavSurface instead.
class NavObstacle final : public Component {
public:
    void Fields(FieldList& fields) override;

    // In world units, whatever the node's scale.
    void SetRadius(float value) { radius = value; }
    float Radius() const { return radius; }

private:
    friend class Crowd;

    void OnEnable() override;
    bool IsInTheWay() const;

    float radius = 0.5f;
    bool listed = false;
    Ref<Body> body;
};
