#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class NavMesh;

// The level ground that agents can walk on: a rectangle around its node, as far as there is ground below, less the
// scenery that stands on it. Both are solid colliders without a Body. It is worked out once, when the scene starts.
class NavSurface final : public Component {
public:
    NavSurface();
    ~NavSurface() override;
    void Fields(FieldList& fields) override;

    // For when the scenery has changed.
    void Rebuild();
    // Keeps the height. None when nothing is walkable.
    std::optional<Vec3> NearestWalkable(Vec3 point);

private:
    friend class Crowd;

    void OnEnable() override;
    void OnStart() override { Mesh(); }
    const NavMesh* Mesh();

    Vec2 size{60};
    // With no ground layers the whole rectangle is ground.
    LayerMask ground, obstacles;
    float clearance = 0.5f, cell = 0.25f;
    std::unique_ptr<NavMesh> mesh;
    bool built = false;
};
