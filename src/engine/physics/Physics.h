#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0}, normal{0};
    float distance = 0;
};

// Ray casts, and the places in a frame where things touch and walk. See docs/physics.md.
class Physics {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    // Rays meet colliders where they are now, triggers too, but none that they start in.
    static std::optional<RayHit> Raycast(const Ray& ray, float length = unlimited, LayerMask layers = LayerMask::All());
    // Nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float length = unlimited,
                                          LayerMask layers = LayerMask::All());
    // What each ray meets, as RaycastAll would answer it, with the colliders gathered once for all of them.
    static std::vector<std::vector<RayHit>> RaycastAll(std::span<const Ray> rays, float length = unlimited,
                                                       LayerMask layers = LayerMask::All());

    // Before and after the components' fixed step.
    static void BeginStep();
    static void FinishStep();
    // After the components' update.
    static void MoveWalkers();
};
