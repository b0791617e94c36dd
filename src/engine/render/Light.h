#pragma once

#include "engine/scene/Component.h"

// The sun, which shines along its node's +z, and the air of a scene. The last to be enabled holds.
class Light : public Component {
public:
    void Fields(FieldList& fields) override;

    // The way its rays go.
    Vec3 Direction() const;

    // A face takes the sun as far as it is turned to it, and a mix of the other two as it looks up or down.
    Color sun{0.3f, 0.28f, 0.22f}, skyLight{0.8f, 0.81f, 0.85f}, groundLight{0.72f, 0.68f, 0.68f};
    bool shadows = true;
    Color shadowColor{0.1f, 0.22f, 0.2f, 0.34f};
    // What is far away fades into the sky's colour, between these two distances from the camera.
    Color sky{0.8f, 0.92f, 0.97f};
    Vec2 fog{45, 120};
    // The line drawn around things.
    Color outline{0.29f, 0.2f, 0.16f};
    // How much shows of what flies overhead where it covers something seen through (see `Sight`).
    float overheadOpacity = 0.3f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
