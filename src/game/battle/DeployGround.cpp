/*
 * Finds the patch of ground under a strip of the screen and works out where on it a soldier may
 * stand. Under casts a ray through each corner of the strip, and the constructor flattens the hits
 * to x and z and finds which way they go round. Contains and Inset depend on that sign.
 * NearestRoom builds on them all: it shrinks the patch, moves the wish onto it and searches
 * outwards with HasRoom.
 */
#include "game/battle/DeployGround.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleManager.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"

#include <numbers>

namespace {

Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

// Positive when `b` points to the left of `a`: (1, 0) and (0, 1) give 1, and swapped they give -1.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Vec2 NearestOnEdge(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    // How far along the edge the point falls, held to the edge's ends. From (0, 0) to (10, 0), the
    // point (12, 3) gives 1.2, cut to 1, so the answer is (10, 0). An edge without length gives
    // its start instead of a division by 0.
    const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return from + along * share;
}

} // namespace

std::optional<Vec3> DeployGround::GroundAt(Vec2 screenPoint)
{
    constexpr float reach = 1000;
    const Ray ray = BattleManager::Instance().BattleMainCamera()->ScreenPointToRay(screenPoint);
    const auto hit = Physics::Raycast(ray, reach, Layers::Mask({"BattleGround"}));
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<DeployGround> DeployGround::Under(const Rect& screenStrip)
{
    std::array<Vec3, 4> corners{};
    const std::array<Vec2, 4> screenCorners = {screenStrip.min,
                                               {screenStrip.max.x, screenStrip.min.y},
                                               screenStrip.max,
                                               {screenStrip.min.x, screenStrip.max.y}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto ground = GroundAt(screenCorners[i]);
        if (!ground)
            return std::nullopt;
        corners[i] = *ground;
    }
    return DeployGround(corners);
}

DeployGround::DeployGround(const std::array<Vec3, 4>& corners3)
{
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Flat(corners3[i]);
        // The sum is twice the signed area, of which only the sign is used. The corners (0, 0),
        // (1, 0), (1, 1), (0, 1) give 2 and so a turn of 1; in reverse order they give -2 and a
        // turn of -1.
        area += Cross(Flat(corners3[i]), Flat(corners3[(i + 1) % corners3.size()]));
    }
    turn = area < 0 ? -1.0f : 1.0f;
}

bool DeployGround::Contains(Vec3 point) const
{
    // A point on the edge, as Nearest gives, is on the ground.
    constexpr float tolerance = 1e-4f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        const Vec2 along = to - from;
        // The cross product is the distance from the edge times the edge's length, so the
        // tolerance is scaled by that length too. Testing each edge in turn relies on the patch
        // being convex.
        if (turn * Cross(along, Flat(point) - from) < -tolerance * glm::length(along))
            return false;
    }
    return true;
}

DeployGround DeployGround::Inset(float margin) const
{
    const auto inwards = [&](size_t edge) {
        // A quarter turn to the left points inwards when the corners run anticlockwise, and `turn`
        // flips it when they do not.
        const Vec2 along = glm::normalize(corners[(edge + 1) % corners.size()] - corners[edge]);
        return Vec2(-along.y, along.x) * turn;
    };
    std::array<Vec3, 4> inset{};
    Vec2 middle(0);
    for (const Vec2 corner : corners)
        middle += corner / float(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // Where the two edges that meet at this corner cross, each moved inwards.
        const size_t before = (i + corners.size() - 1) % corners.size();
        const Vec2 from = corners[before] + inwards(before) * margin, to = corners[i] + inwards(i) * margin;
        const Vec2 alongBefore = corners[i] - corners[before],
                   alongAfter = corners[(i + 1) % corners.size()] - corners[i];
        // For a square of side 10 from (0, 0) and a margin of 1, the first corner has `from` (1,
        // 10), `to` (0, 1) and `across` 100. The share is 90 / 100, which gives (1, 1). Parallel
        // edges never cross, so there the moved corner itself is used.
        const float across = Cross(alongBefore, alongAfter);
        const Vec2 corner = across != 0 ? from + alongBefore * (Cross(to - from, alongAfter) / across) : to;
        // Past the middle, the band has eaten the ground.
        const Vec2 place = glm::dot(corner - middle, corners[i] - middle) > 0 ? corner : middle;
        inset[i] = {place.x, 0, place.y};
    }
    return DeployGround(inset);
}

Vec3 DeployGround::Nearest(Vec3 point) const
{
    if (Contains(point))
        return point;
    Vec2 nearest = corners[0];
    float shortest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 onEdge = NearestOnEdge(Flat(point), corners[i], corners[(i + 1) % corners.size()]);
        if (const float distance = glm::distance(onEdge, Flat(point)); distance < shortest) {
            shortest = distance;
            nearest = onEdge;
        }
    }
    return {nearest.x, point.y, nearest.y};
}

std::optional<Vec3> DeployGround::NearestRoom(Vec3 wish, std::span<const Standing> others, float spacing) const
{
    // Half the spacing from the edge, its body is well inside the ground, as it is when it is drawn there.
    const DeployGround inner = Inset(spacing / 2);
    const Vec3 start = inner.Nearest(wish);
    if (HasRoom(start, spacing, others))
        return start;
    // Rings about the nearest point, each a quarter of the widest spacing wider, until they have crossed the whole
    // ground. The first ring with room may not hold the nearest place to the wish, which lies off the ground, so one
    // more is tried. A ground without room anywhere has none to give.
    float widest = spacing;
    for (const Standing& other : others)
        widest = std::max(widest, other.spacing);
    // If all spacings were 0, the start would already have had room, so the step is above 0 here
    // and the loop moves on.
    const float step = widest / 4;
    float span = 0;
    for (const Vec2 corner : inner.corners)
        span = std::max(span, glm::distance(corner, Flat(start)));
    std::optional<Vec3> best;
    int extraRings = 1;
    for (float radius = step; radius <= span + step; radius += step) {
        // Keeps neighbours on a ring about one step apart, with 8 at least: a radius of 1 and a
        // step of 0.5 give 13 points.
        const int points = std::max(8, int(std::ceil(2 * std::numbers::pi_v<float> * radius / step)));
        for (int i = 0; i < points; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(points);
            // Ring points off the inner ground are pulled to its edge, so the edge is searched as
            // well.
            const Vec3 place = inner.Nearest(start + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
            if (HasRoom(place, spacing, others) && (!best || glm::distance(place, wish) < glm::distance(*best, wish)))
                best = place;
        }
        // The first ring with room finds 1 here and goes on; the next finds 0 and stops.
        if (best && extraRings-- == 0)
            break;
    }
    return best;
}

float PlaceSpacing(const std::string& id)
{
    return ConfigManager::Instance().battleConfig.GetSoldierPlaceSpace(Utils::SoldierId2SoldierType(id));
}

bool KeepsSpacing(Vec3 point, Vec3 other, float spacing)
{
    // Height counts here, unlike in the patch's own tests, so both points should be at ground
    // level.
    return glm::distance(point, other) >= spacing;
}

// With no others there is room. A soldier being moved must be left out of `others`, or it would
// block its own place.
bool HasRoom(Vec3 point, float spacing, std::span<const Standing> others)
{
    return std::ranges::all_of(others, [&](const Standing& other) {
        return KeepsSpacing(point, other.place, std::max(spacing, other.spacing));
    });
}
