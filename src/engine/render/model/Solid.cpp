/*
 * Builds indexed triangles for primitive shapes by two main routes. Box and Wedge reshape an
 * Extrusion, while Sphere, Cylinder and Capsule are profiles handed to Lathe; Disc makes its own
 * fan. Both routes first bring their outline to one direction, on which the order of corners in
 * every face depends. Points must be in place before triangles are added, because AddTriangle
 * compares positions and drops triangles with coinciding corners.
 */
#include "engine/render/model/Solid.h"

#include <numbers>
#include <numeric>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Positive when b lies anticlockwise of a, with x to the right and y up.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Half a step round, so that a face and not an edge looks ahead.
Vec2 Around(int side, int sides)
{
    // With 4 sides, side 0 lies at 45 degrees and side 3 at 315, so the face between them is
    // centred on angle 0.
    const float angle = 2 * pi * (float(side) + 0.5f) / float(sides);
    return {std::sin(angle), std::cos(angle)};
}

void MakeAnticlockwise(std::vector<Vec2>& outline)
{
    // Sums twice the signed area, of which only the sign matters: (0, 0), (0, 1), (1, 0) gives -1
    // and is reversed.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
}

// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<glm::uvec3> Triangulate(const std::vector<Vec2>& outline)
{
    // Holds the corners not yet cut off, as indices into the outline. The loop ends when fewer
    // than three remain or a whole pass finds no ear.
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    for (size_t i = 0; left.size() >= 3 && i < left.size(); ++i) {
        const glm::uvec3 ear(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
        const Vec2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
        const auto isInside = [&](uint32_t other) {
            const Vec2 p = outline[other];
            // Corners are skipped by position, not by index, so a repeated point does not block
            // its twin's ear. A point on an edge counts as inside.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside))
            continue;
        triangles.push_back(ear);
        left.erase(left.begin() + ptrdiff_t(i));
        // Wraps to 0 at the loop's ++i. The cut changed the neighbours, so corners passed over
        // before may now be ears.
        i = size_t(-1);
    }
    return triangles;
}

} // namespace

Solid Solid::Box(Vec2 taper)
{
    Solid solid = Extrusion({{-.5, -.5}, {.5, -.5}, {.5, .5}, {-.5, .5}}, 1);
    // Only points move, so the triangles are the same for any taper. A taper of (0.5, 1) brings
    // the top's x to 0.25 either way and leaves z alone.
    for (Vec3& point : solid.points)
        if (point.y > 0)
            point *= Vec3(taper.x, 1, taper.y);
    return solid;
}

Solid Solid::Wedge()
{
    Solid solid = Extrusion({{-.5, -.5}, {.5, -.5}, {-.5, .5}}, 1);
    // A quarter turn about y, not a mirroring, so the faces keep their direction. The upright side
    // goes from x = -0.5 to z = -0.5.
    for (Vec3& point : solid.points)
        point = {-point.z, point.y, point.x};
    return solid;
}

Solid Solid::Sphere(int sides, int rings)
{
    // The poles are written out because Lathe looks for a radius of exactly 0, which the sine of a
    // rounded pi would miss.
    std::vector<Vec2> profile{{0, -.5}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = pi * float(ring) / float(rings);
        profile.push_back(Vec2(std::sin(angle), -std::cos(angle)) * 0.5f);
    }
    profile.emplace_back(0, .5);
    return Lathe(profile, sides);
}

Solid Solid::Cylinder(int sides, float taper)
{
    return Lathe({{.5, -.5}, {taper / 2, .5}}, sides);
}

Solid Solid::Capsule(int sides, float capHeight)
{
    // The middle ring lies on the cap's curve: 0.6 of the radius out and 0.8 of the cap's height
    // up, as 0.36 + 0.64 = 1. With a cap height of 0.5 the shoulders coincide and AddTriangle
    // drops the band between them.
    const float shoulder = 0.5f - capHeight, crown = 0.5f - capHeight * 0.2f;
    return Lathe({{0, -.5}, {.3, -crown}, {.5, -shoulder}, {.5, shoulder}, {.3, crown}, {0, .5}}, sides);
}

Solid Solid::Disc(int sides)
{
    Solid solid;
    for (int side = 0; side < sides; ++side)
        solid.points.emplace_back(Around(side, sides) * 0.5f, 0);
    // Around runs clockwise seen from +z, so each triangle takes its corners backwards, to turn
    // like the front of an Extrusion.
    for (int side = 2; side < sides; ++side)
        solid.AddTriangle(0, side, side - 1);
    return solid;
}

Solid Solid::Lathe(std::vector<Vec2> profile, int sides)
{
    // A profile that ends where it began is already closed, like a tyre's, and must not be joined
    // to the axis.
    const bool isRing = profile.front() == profile.back();
    if (!isRing) {
        profile.insert(profile.begin(), Vec2(0, profile.front().y));
        profile.emplace_back(0, profile.back().y);
    }
    // Lets a profile be given from the top or from the bottom.
    MakeAnticlockwise(profile);

    Solid solid;
    std::vector<uint32_t> firstOfRing;
    for (const Vec2 point : profile) {
        firstOfRing.push_back(uint32_t(solid.points.size()));
        // A ring on the axis is a single point, which `at` returns for every side.
        for (int side = 0; side < (point.x == 0 ? 1 : sides); ++side) {
            const Vec2 out = Around(side, sides) * point.x;
            solid.points.emplace_back(out.x, point.y, out.y);
        }
    }
    const auto at = [&](size_t ring, int side) {
        return firstOfRing[ring] + (profile[ring].x == 0 ? 0 : side % sides);
    };
    for (size_t ring = 1; ring < profile.size(); ++ring) {
        // A flat end needs no middle point.
        const bool isLid = profile[ring - 1].y == profile[ring].y && profile[ring - 1].x * profile[ring].x == 0;
        // A lid is a fan from point 0 of its outer ring. The first and last sides repeat that
        // point and are dropped, so 6 sides leave 4 triangles. A lid that runs in to the axis
        // faces up and one that runs out faces down, hence the two orders.
        for (int side = 0; side < sides; ++side) {
            if (!isLid)
                solid.AddQuad(at(ring - 1, side), at(ring - 1, side + 1), at(ring, side + 1), at(ring, side));
            else if (profile[ring].x == 0)
                solid.AddTriangle(at(ring - 1, 0), at(ring - 1, side), at(ring - 1, side + 1));
            else
                solid.AddTriangle(at(ring, 0), at(ring, side + 1), at(ring, side));
        }
    }
    return solid;
}

Solid Solid::Extrusion(std::vector<Vec2> outline, float depth)
{
    MakeAnticlockwise(outline);
    Solid solid;
    for (const float z : {depth / 2, -depth / 2})
        for (const Vec2 point : outline)
            solid.points.emplace_back(point, z);
    // Added to a front corner's index, this gives its twin at the back. For 4 corners, the last
    // side below joins 3, 7, 4 and 0.
    const auto back = uint32_t(outline.size());
    for (const glm::uvec3 triangle : Triangulate(outline)) {
        solid.AddTriangle(triangle.x, triangle.y, triangle.z);
        solid.AddTriangle(back + triangle.z, back + triangle.y, back + triangle.x);
    }
    for (uint32_t i = 0; depth > 0 && i < back; ++i)
        solid.AddQuad(i, back + i, back + (i + 1) % back, (i + 1) % back);
    return solid;
}

void Solid::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    if (points[a] != points[b] && points[b] != points[c] && points[c] != points[a])
        indices.insert(indices.end(), {a, b, c});
}

void Solid::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // When two neighbouring corners coincide, as at a cone's tip, one triangle is left.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}
