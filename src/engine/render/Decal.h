#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Visual.h"

// A flat shape or picture in its node's x and z: an aiming circle, a marked area, a patch of earth.
class Decal : public Visual {
public:
    void Fields(FieldList& fields) override;
    void AddTo(SceneList& list) override;

    Paint paint;
    Vec2 size{1};
    // Higher lies on top. Shadows are at 0, so what belongs to the land is negative.
    int order = 1;
    // Stands up and faces the camera instead.
    bool billboard = false;
};
