#include "engine/ui/Polyline.h"

#include <algorithm>

REGISTER_COMPONENT(Polyline);

namespace {

// The width over which an edge fades out: about a pixel in a small window.
constexpr float feather = 1.5f;
// A sharp bend's tip reaches at most this many half widths from its point.
constexpr float longestMitre = 3;

Vec2 LeftOf(Vec2 from, Vec2 to)
{
    const Vec2 direction = glm::normalize(to - from);
    return {-direction.y, direction.x};
}

// The way from a point of the path to the left edge of a line that is two units wide.
Vec2 Mitre(const std::vector<Vec2>& path, size_t i)
{
    const Vec2 before = i > 0 ? LeftOf(path[i - 1], path[i]) : LeftOf(path[0], path[1]);
    const Vec2 after = i + 1 < path.size() ? LeftOf(path[i], path[i + 1]) : before;
    const Vec2 middle = (before + after) / 2.0f;
    return middle / std::max(glm::dot(middle, middle), 1 / (longestMitre * longestMitre));
}

} // namespace

void Polyline::Fields(FieldList& fields)
{
    Graphic::Fields(fields);
    FIELDS(points, width);
}

void Polyline::BuildMesh(UiMesh& mesh)
{
    std::vector<Vec2> path;
    std::ranges::unique_copy(points, std::back_inserter(path));
    if (width <= 0)
        return;

    const float inner = std::max(width - feather, 0.0f) / 2, outer = inner + feather;
    const float distances[] = {-outer, -inner, inner, outer};
    const auto corner = [&](size_t point, int edge) {
        return UiVertex{path[point] + Mitre(path, point) * distances[edge], Vec2(0),
                        GetColor().WithAlpha(edge == 1 || edge == 2 ? 1 : 0)};
    };
    for (size_t i = 1; i < path.size(); ++i)
        for (int edge = 0; edge < 3; ++edge)
            mesh.quads.push_back(
                {{corner(i - 1, edge), corner(i - 1, edge + 1), corner(i, edge + 1), corner(i, edge)}});
}
