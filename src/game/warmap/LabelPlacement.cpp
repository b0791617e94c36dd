#include "game/warmap/LabelPlacement.h"

#include <algorithm>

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

// Inside the view, as far as the label still stands within a label's breadth of what it names.
Vec2 Inside(Vec2 centre, const LabelRequest& label, const Rect& view, const LabelSpacing& spacing)
{
    const Vec2 half = label.size * 0.5f;
    const Rect near = {label.subject.min - label.size - Vec2(spacing.gap),
                       label.subject.max + label.size + Vec2(spacing.gap)};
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
                              const Rect& view, LabelSpacing spacing)
{
    std::vector<Rect> placed;
    placed.reserve(labels.size());
    for (const LabelRequest& label : labels) {
        const auto covered = [&](const Rect& rect) {
            const Rect spaced = Grown(rect, spacing.gap);
            float area = 0;
            for (const Rect& clear : keepClear)
                area += OverlapArea(spaced, clear);
            for (const Rect& other : placed)
                area += OverlapArea(spaced, other);
            return area;
        };
        std::optional<Rect> best;
        float leastCovered = 0;
        for (const Vec2 place : PlacesFor(label, spacing.gap)) {
            const Rect rect = Around(Inside(place, label, view, spacing), label.size);
            const float area = covered(rect);
            if (!best || area < leastCovered) {
                best = rect;
                leastCovered = area;
            }
            if (area == 0)
                break;
        }
        placed.push_back(*best);
    }
    return placed;
}
