#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

// The bare triangles of a primitive shape. Those without a given outline fill a cube of side 1 about the origin.
struct Solid {
    // `taper` is the size of the top against that of the bottom.
    static Solid Box(Vec2 taper);
    // Full height at the back, sloping to nothing at the front.
    static Solid Wedge();
    static Solid Sphere(int sides, int rings);
    static Solid Cylinder(int sides, float taper);
    // `capHeight` is the share of the height that each rounded end takes.
    static Solid Capsule(int sides, float capHeight);
    // Flat, and seen only from +z.
    static Solid Disc(int sides);
    // Turns points of radius and height about y, and closes the ends.
    static Solid Lathe(std::vector<Vec2> profile, int sides);
    // An outline in x and y that does not cross itself. Without depth it is a sheet, seen from both sides.
    static Solid Extrusion(std::vector<Vec2> outline, float depth);

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    std::vector<Vec3> points;
    // Clockwise, seen from outside.
    std::vector<uint32_t> indices;
};
