#include "game/warmap/LabelPlacement.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

Rect Around(Vec2 centre, Vec2 size)
{
    return {centre - size * 0.5f, centre + size * 0.5f};
}

Rect Grown(const Rect& rect, float by)
{
    return {rect.min - Vec2(by), rect.max + Vec2(by)};
}

// Within [low, high], or in the middle when that is empty.
float Within(float value, float low, float high)
{
    return low > high ? (low + high) * 0.5f : std::clamp(value, low, high);
}

// Below what it names, then half a label to either side, a label further down, above it, beside it on the right and
// on the left.
std::vector<Vec2> PlacesFor(const LabelRequest& label, float gap)
{
    const Vec2 size = label.size, at = label.preferred;
    const float halfStep = (size.x + gap) * 0.5f;
    const Rect& subject = label.subject;
    return {
        at,
        at + Vec2(halfStep, 0),
        at - Vec2(halfStep, 0),
        at - Vec2(0, size.y + gap),
        {subject.Center().x, subject.max.y + gap + size.y * 0.5f},
        {subject.max.x + gap + size.x * 0.5f, at.y},
        {subject.min.x - gap - size.x * 0.5f, at.y},
    };
}

// Inside the view, as far as the label still stands within a label's breadth, or two of its heights, of what it names.
Vec2 Inside(Vec2 centre, const LabelRequest& label, const Rect& view, const LabelSpacing& spacing)
{
    const Vec2 half = label.size * 0.5f, reach = Vec2(label.size.x, label.size.y * 2) + Vec2(spacing.gap);
    const Rect near = {label.subject.min - reach, label.subject.max + reach};
    for (int axis = 0; axis < 2; ++axis) {
        centre[axis] = Within(centre[axis], view.min[axis] + spacing.margin + half[axis],
                              view.max[axis] - spacing.margin - half[axis]);
        centre[axis] = Within(centre[axis], near.min[axis] + half[axis], near.max[axis] - half[axis]);
    }
    return centre;
}

} // namespace

float OverlapArea(const Rect& a, const Rect& b)
{
    const Rect shared = a.Intersection(b);
    return shared.IsEmpty() ? 0.f : shared.Size().x * shared.Size().y;
}

std::vector<Rect> PlaceLabels(const std::vector<LabelRequest>& labels, const std::vector<Rect>& keepClear,
                              const std::vector<Rect>& above, const Rect& view, LabelSpacing spacing)
{
    std::vector<Rect> placed;
    placed.reserve(labels.size());
    for (const LabelRequest& label : labels) {
        // How much it would cover of what should show, then how much of it would be hidden.
        const auto cost = [&](const Rect& rect) {
            const Rect spaced = Grown(rect, spacing.gap);
            std::pair<float, float> covered{0, 0};
            for (const Rect& clear : keepClear)
                covered.first += OverlapArea(spaced, clear);
            for (const Rect& other : placed)
                covered.first += OverlapArea(spaced, other);
            for (const Rect& over : above)
                covered.second += OverlapArea(spaced, over);
            return covered;
        };
        std::optional<Rect> best;
        std::pair<float, float> least;
        for (const Vec2 place : PlacesFor(label, spacing.gap)) {
            const Rect rect = Around(Inside(place, label, view, spacing), label.size);
            const std::pair<float, float> covered = cost(rect);
            if (!best || covered < least) {
                best = rect;
                least = covered;
            }
            if (covered == std::pair<float, float>{0, 0})
                break;
        }
        placed.push_back(*best);
    }
    return placed;
}
