/*
 * Keeps a hole in the shade in step with its target. Each late update measures the target and its
 * active descendants in the mask's own space, and only a change of the corners rebuilds the mesh
 * and moves the frame. Drawing and touch are worked out apart: the mesh uses the stored corners,
 * padding included, while AcceptsHit asks the target's own rectangle at the moment of the touch.
 * Both corners at zero stand for no hole.
 */
#include "game/guide/HollowOutMask.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(HollowOutMask);

namespace {

// The corners of a node's rectangle in the space of another node.
void Extend(const Node& owner, const Node& node, Vec2& min, Vec2& max)
{
    const Rect rect = node.LocalRect();
    // All four corners, because two opposite ones don't bound a rectangle that is rotated against
    // the owner.
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
        if (const auto local = owner.ToLocal(node.ToWorld(Vec3(corner, 0)))) {
            min = glm::min(min, Vec2(*local));
            max = glm::max(max, Vec2(*local));
        }
}

void ExtendBelow(const Node& owner, const Node& node, Vec2& min, Vec2& max)
{
    Extend(owner, node, min, max);
    // An inactive child is left out together with everything below it.
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = node.Child(i); child.IsActive())
            ExtendBelow(owner, child, min, max);
}

bool IsNone(Vec2 min, Vec2 max)
{
    return min == Vec2(0) && max == Vec2(0);
}

} // namespace

void HollowOutMask::Fields(FieldList& fields)
{
    Graphic::Fields(fields);
    OPTIONAL_FIELDS(_target, frame, padding);
}

void HollowOutMask::SetTarget(Ref<Node> target)
{
    _target = std::move(target);
    Refresh();
}

void HollowOutMask::Refresh()
{
    if (!_target) {
        SetHole(Vec2(0), Vec2(0));
        return;
    }
    // The bounds start inside out, so that the first corner sets both. If no corner can be mapped,
    // `min` stays above `max` and the hole keeps its last place.
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    ExtendBelow(GetNode(), *_target, min, max);
    if (min.x <= max.x)
        SetHole(min - padding, max + padding);
}

void HollowOutMask::SetHole(Vec2 min, Vec2 max)
{
    // Compared with a squared distance, so corners less than 0.00001 apart count as the same, and
    // a target at rest costs no new mesh.
    constexpr float sameness = 1e-10f;
    const auto same = [](Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < sameness; };
    if (same(min, _targetMin) && same(max, _targetMax))
        return;
    _targetMin = min;
    _targetMax = max;
    InvalidateMesh();
    PlaceFrame();
}

void HollowOutMask::PlaceFrame() const
{
    if (!frame)
        return;
    const bool shows = !IsNone(_targetMin, _targetMax);
    frame->SetActive(shows);
    if (!shows)
        return;
    // The frame's line runs along the hole's edge, half inside it and half over the shade.
    constexpr float outset = 6;
    frame->SetPosition(GetNode().ToWorld(Vec3((_targetMin + _targetMax) / 2.0f, 0)));
    // A hole of 100 by 40 gets a frame of 112 by 52, 6 more on each side.
    frame->SetSize(_targetMax - _targetMin + 2 * outset);
    frame->SetAsLastSibling();
}

bool HollowOutMask::AcceptsHit(Vec2 local) const
{
    if (!_target)
        return true;
    // Testing in the target's space allows for its rotation and scale. Padding doesn't count here:
    // with a padding of 10, a touch 5 outside the target falls in the drawn hole and is still
    // caught.
    const auto inTarget = _target->ToLocal(GetNode().ToWorld(Vec3(local, 0)));
    return !inTarget || !_target->LocalRect().Contains(Vec2(*inTarget));
}

// A frame of four bands around the hole: above, right of, below and left of it.
void HollowOutMask::BuildMesh(UiMesh& mesh)
{
    const Rect outer = GetNode().LocalRect();
    const Color color = GetColor().WithAlpha(1);
    if (outer.IsEmpty())
        return;
    if (IsNone(_targetMin, _targetMax)) {
        mesh.AddRect(outer, {}, color, nullptr);
        return;
    }
    // Clamped so that a target reaching past the mask can't turn a band inside out; the band on
    // that side becomes empty and is skipped.
    const Vec2 min = glm::clamp(_targetMin, outer.min, outer.max), max = glm::clamp(_targetMax, outer.min, outer.max);
    // For a mask from (0, 0) to (100, 100) and a hole from (20, 30) to (60, 80), the bands above
    // and below take the full width at heights 80 to 100 and 0 to 30. The side bands fill only
    // heights 30 to 80, so none overlap.
    const Rect bands[] = {{{outer.min.x, max.y}, outer.max},
                          {{max.x, min.y}, {outer.max.x, max.y}},
                          {outer.min, {outer.max.x, min.y}},
                          {{outer.min.x, min.y}, {min.x, max.y}}};
    for (const Rect& band : bands)
        if (!band.IsEmpty())
            mesh.AddRect(band, {}, color, nullptr);
}
