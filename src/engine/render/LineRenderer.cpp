/*
 * Rounds a line's corners, brings its points into world space and hands them to the scene list as
 * one ribbon.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/SceneList.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(LineRenderer);

namespace {

// Each cut doubles the points, so five make at most 32 times as many.
constexpr int mostSmoothing = 5;

// Puts points at a quarter and three quarters of each stretch and keeps both ends, so 3 points
// become 6. It needs at least one point.
std::vector<Vec3> CutCorners(const std::vector<Vec3>& points)
{
    std::vector<Vec3> cut{points.front()};
    for (size_t i = 1; i < points.size(); ++i)
        for (const float share : {0.25f, 0.75f})
            cut.push_back(glm::mix(points[i - 1], points[i], share));
    cut.push_back(points.back());
    return cut;
}

} // namespace

void LineRenderer::Fields(FieldList& fields)
{
    Visual::Fields(fields);
    paint.Fields(fields);
    FIELDS(points, worldSpace, width, smooth, order, billboard);
}

void LineRenderer::AddTo(SceneList& list)
{
    if (points.size() < 2)
        return;
    std::vector<Vec3> course = points;
    for (int i = 0; i < std::min(smooth, mostSmoothing); ++i)
        course = CutCorners(course);
    std::vector<SceneList::RibbonPoint> ribbon;
    for (const Vec3 point : course)
        ribbon.push_back({worldSpace ? point : GetNode().ToWorld(point), width});
    list.AddRibbon(ribbon, paint, billboard ? SceneList::airOrder + order : order);
}
