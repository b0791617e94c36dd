/*
 * Clips textured quads against straight lines and turns what is left back into quads. A polygon
 * starts with four corners, each cut rewrites the corner list in place, and AddTo hands the result
 * on as a fan around the first corner.
 */
#include "engine/ui/UiPolygon.h"

#include <algorithm>
#include <utility>

namespace {

UiVertex Between(const UiVertex& from, const UiVertex& to, float share)
{
    return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
            Mix(from.color, to.color, share)};
}

} // namespace

// Needs at least one corner, since the first one seeds the box.
Rect BoundsOf(std::span<const UiVertex> corners)
{
    Rect bounds{corners[0].position, corners[0].position};
    for (const UiVertex& corner : corners)
        bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

Rect BoundsAfter(const glm::mat3x2& transform, const Rect& rect)
{
    const Vec2 center = transform * Vec3(rect.Center(), 1);
    const Vec2 reach = (glm::abs(transform[0] * rect.Size().x) + glm::abs(transform[1] * rect.Size().y)) / 2.0f;
    return {center - reach, center + reach};
}

UiPolygon::UiPolygon(std::span<const UiVertex, 4> quad)
{
    std::ranges::copy(quad, corners.begin());
}

void UiPolygon::Cut(Vec2 point, Vec2 inward)
{
    const auto before = corners;
    const size_t countBefore = std::exchange(count, 0);
    // One edge can add two corners, so the loop stops when fewer than two places are free.
    for (size_t i = 0; i < countBefore && count + 2 <= corners.size(); ++i) {
        const UiVertex &from = before[i], &to = before[(i + 1) % countBefore];
        const float fromDepth = glm::dot(from.position - point, inward);
        const float toDepth = glm::dot(to.position - point, inward);
        if (fromDepth >= 0)
            corners[count++] = from;
        // The edge crosses the line: depths 3 and -1 put the new corner at 3 / 4 of the way. A
        // corner exactly on the line makes the product 0 and is not added twice.
        if (fromDepth * toDepth < 0)
            corners[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    // Fewer than three corners enclose nothing, and with 0 AddTo adds no quads.
    if (count < 3)
        count = 0;
}

void UiPolygon::Crop(const Rect& rect)
{
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

void UiPolygon::AddTo(UiMesh& mesh, const std::shared_ptr<Texture>& texture) const
{
    // Each quad takes two triangles of the fan: five corners give 0 1 2 3 and then 0 3 4 4.
    for (size_t i = 1; i + 1 < count; i += 2)
        mesh.quads.push_back({{corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, count - 1)]}, texture});
}
