/*
 * Finds where a camera must stand to show a set of points, and which part of the screen the
 * interface leaves free for them. FramePoints searches for the height, and for each height it
 * tries, it searches for the z and x that place the points in the window. The camera itself is not
 * moved: it is only asked how things look from a trial place. ViewportRect gives a window in the 0
 * to 1 terms that FramePoints takes.
 */
#include "game/battle/Framing.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(FieldWindow);

namespace {

Rect SpreadFrom(const Camera& camera, std::span<const Vec3> points, Vec3 eye)
{
    Rect spread = Rect::None();
    for (const Vec3& point : points)
        spread = spread.Including(Vec2(camera.WorldToViewportPoint(point, eye)));
    return spread;
}

// The place between `low` and `high` at which `offCentre`, which falls as the place rises, is 0.
template <class OffCentre>
float Balance(float low, float high, OffCentre offCentre)
{
    // Halves the range each time. If the balance lies outside it, the result closes in on the
    // nearer end.
    constexpr int steps = 40;
    for (int i = 0; i < steps; ++i) {
        const float middle = (low + high) / 2;
        (offCentre(middle) > 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

Vec3 FramePoints(const Camera& camera, std::span<const Vec3> points, Rect window, float lowest, float rise)
{
    if (points.empty())
        return camera.GetNode().Position();
    Vec3 low = points.front(), high = points.front();
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec2 centre = window.Center();
    // Seen from above, as a battle camera looks, a place further along x or z moves everything the other way.
    const auto placed = [&](float height, float share) {
        Vec3 eye{(low.x + high.x) / 2, height, 0};
        const float reach = 4 * height + (high.z - low.z);
        // Moving along one axis may change the spread on the other, so both are settled twice.
        for (int pass = 0; pass < 2; ++pass) {
            eye.z = Balance(low.z - reach, high.z + height, [&](float z) {
                const Rect spread = SpreadFrom(camera, points, {eye.x, height, z});
                const float room = window.Size().y - (spread.max.y - spread.min.y);
                // With the window's bottom at 0.1, a room of 0.4 and a share of 0.5, the lowest
                // point belongs at 0.3.
                return spread.min.y - (window.min.y + room * share);
            });
            eye.x = Balance(low.x - reach, high.x + reach, [&](float x) {
                const Rect spread = SpreadFrom(camera, points, {x, height, eye.z});
                return (spread.min.x + spread.max.x) / 2 - centre.x;
            });
        }
        return eye;
    };
    const auto fits = [&](const Vec3& eye) {
        const Rect spread = SpreadFrom(camera, points, eye);
        return glm::all(glm::lessThanEqual(spread.max - spread.min, window.Size()));
    };
    constexpr float highestShare = 6;
    if (const Vec3 eye = placed(lowest, rise); fits(eye))
        return eye;
    // Where the points stand on the screen changes how wide they look, so each height is tried with its own place.
    float below = lowest, above = lowest * highestShare;
    // With a lowest height of 10, the highest tried is 60. If even that is too near, a share of
    // 0.5 splits the overflow evenly.
    if (!fits(placed(above, rise)))
        return placed(above, 0.5f);
    constexpr int steps = 24;
    for (int i = 0; i < steps; ++i) {
        const float middle = (below + above) / 2;
        (fits(placed(middle, rise)) ? above : below) = middle;
    }
    // `above` has always passed the test and `below` has not, so this end is the one sure to fit.
    return placed(above, rise);
}

void FieldWindow::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(top, bottom, margin);
}

Rect FieldWindow::ViewportRect() const
{
    const Rect view = Canvas::Viewport();
    const float inset = margin * Canvas::PixelsPerUnit();
    // Starts as the screen less the margin; each node that shows can only shrink it, and hidden or
    // unset ones are passed over.
    Rect free{view.min + inset, view.max - inset};
    for (const Ref<Node>& node : top)
        if (node && node->IsActiveInHierarchy())
            free.max.y = std::min(free.max.y, Canvas::ScreenRect(*node).min.y - inset);
    for (const Ref<Node>& node : bottom)
        if (node && node->IsActiveInHierarchy())
            free.min.y = std::max(free.min.y, Canvas::ScreenRect(*node).max.y + inset);
    return {(free.min - view.min) / view.Size(), (free.max - view.min) / view.Size()};
}
