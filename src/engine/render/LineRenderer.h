#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Visual.h"

// A band of even width through points of the 3D world: a drawn line, a beam, a path or, painted as Water, a river.
class LineRenderer : public Visual {
public:
    void Fields(FieldList& fields) override;
    void AddTo(SceneList& list) override;

    Paint paint;
    std::vector<Vec3> points;
    // Otherwise the points are in its node's space.
    bool worldSpace = false;
    float width = 0.1f;
    // How many times its corners are cut, to round them.
    int smooth = 0;
    // It lies level, in this order among decals, unless it faces the camera.
    int order = 1;
    bool billboard = false;
};
