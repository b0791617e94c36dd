#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

// Looks along its node's +z, with +x to the right, and draws beneath the canvas between the side bars. The camera of
// least depth paints the sky; each further one draws over what the earlier ones drew.
class Camera : public Component {
public:
    void Fields(FieldList& fields) override;

    // The running cameras, from the least depth.
    static std::vector<Ref<Camera>> All();
    // The first of those, if any.
    static Ref<Camera> Main();

    // Screen points are pixels from the bottom left corner. A shake plays no part in these three.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    // z is the distance ahead of the camera, and negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The same, from 0 to 1 across the view.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // As the camera would see it from `eye`, turned as it is.
    Vec3 WorldToViewportPoint(Vec3 world, Vec3 eye) const;

    // Jolts the picture, not the node, for `shakeSeconds` of scaled time. Shakes do not add up.
    void Shake();

    // From the world to the picture, shake included.
    Mat4 ViewProjection() const;

    // Degrees from bottom to top on a screen of the canvas's own shape. A taller screen sees more.
    float fieldOfView = 50;
    float nearClip = 1, farClip = 300;
    int depth = 0;
    LayerMask cullingMask = LayerMask::All();
    float shakeStrength = 0.12f, shakeSeconds = 0.3f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height of the view, one unit ahead.
    Vec2 HalfExtent() const;

    double shakeEnd = 0;
};
