#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

class Camera3DUtils {
public:
    // Where the main camera shows a point, in canvas units. Zero without a camera.
    static Vec2 GetViewportPos(Vec3 point)
    {
        const Ref<Camera> camera = Camera::Main();
        return camera ? Vec2(camera->WorldToViewportPoint(point)) * Canvas::Size() : Vec2(0);
    }
};
