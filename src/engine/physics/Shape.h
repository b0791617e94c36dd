#pragma once

#include "engine/base/Math.h"

#include <optional>

// A collider's volume in the world: all points within `radius` of a box. That box is a point for a sphere and a line
// for a capsule.
struct Shape {
    struct Entry {
        float distance;
        Vec3 normal;
    };

    // Half the size of its axis-aligned bounds.
    Vec3 Extent() const;
    // The point itself when it lies inside.
    Vec3 NearestPoint(Vec3 point) const;
    // None for a ray that starts inside.
    std::optional<Entry> Cast(const Ray& ray, float length) const;
    // Whether it came within `gap` of the other anywhere along the `travel` that brought it here.
    bool Touches(const Shape& other, Vec3 travel, float gap) const;
    // The shortest level move that takes it out of the other.
    Vec3 Escape(const Shape& other) const;

    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 half{0};
    float radius = 0;
};
