#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class NavMesh;

// The level ground that agents can walk on: a rectangle around its node, as far as there is ground below, less the
// scenery that stands on it. Both are solid colliders without a Body. It is worked out once, when the scene starts, as
// one mesh per clearance.
class NavSurface final : public Component {
public:
    NavSurface();
    ~NavSurface() override;
    void Fields(FieldList& fields) override;

    // For when the scenery has changed.
    void Rebuild();
    // For a walker of this radius. Keeps the height. None when nothing is walkable.
    std::optional<Vec3> NearestWalkable(Vec3 point, float radius = 0);

private:
    friend class Crowd;

    void OnEnable() override;
    void OnStart() override { Mesh(); }
    // That of the smallest clearance that holds the radius, or of the largest when none does.
    const NavMesh* Mesh(float radius = 0);

    struct Layer {
        float clearance;
        std::unique_ptr<NavMesh> mesh;
    };

    Vec2 size{60};
    // With no ground layers the whole rectangle is ground.
    LayerMask ground, obstacles;
    std::vector<float> clearances{0.5f, 0.75f, 1.1f};
    float cell = 0.25f;
    // Smallest clearance first, and only those where something is walkable.
    std::vector<Layer> meshes;
    bool built = false;
};
