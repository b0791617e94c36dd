/*
 * Scrolls a content node inside a clipped viewport by shifting its anchored position. The scroll
 * position is not stored but measured from the two rectangles, so the layout must be up to date
 * before limits are taken. Drag events move the content at once and add up the finger's path,
 * while wheel events only leave a request in the axis. LateUpdate then rebuilds the layout, renews
 * the limits, advances the motion, places the thumb and reports a change.
 */
#include "engine/ui/ScrollView.h"

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Pointer.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr Axis bothAxes[] = {Horizontal, Vertical};
// How quickly, per second, the measured speed follows the finger's.
constexpr float speedFollowRate = 20;
// A share of the thumb's track, so that very long content still leaves something to grab.
constexpr float smallestThumb = 0.08f;
// Differences in position below this are rounding errors.
constexpr float slack = 0.01f;

// Goes by local values, so that it also works in a panel that is still scaled to nothing.
Rect RectIn(const Node& ancestor, const Node& node)
{
    Rect rect = node.LocalRect();
    for (const Node* step = &node; step && step != &ancestor; step = step->Parent()) {
        const Vec2 scale = step->Scale(), origin = step->LocalPosition();
        const Vec2 a = rect.min * scale + origin, b = rect.max * scale + origin;
        // A negative scale swaps the corners, so they are sorted again at each step.
        rect = {glm::min(a, b), glm::max(a, b)};
    }
    return rect;
}

bool WasPressedWithin(const Node& node)
{
    const Ref<Node> pressed = Pointer::LastPressed();
    // LastPressed keeps its node after the press is over, so a touch that began in this frame is
    // required too.
    return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0 && pressed &&
           pressed->IsWithin(node);
}

} // namespace

void ScrollView::Fields(FieldList& fields)
{
    Control::Fields(fields);
    FIELDS(content, horizontal, vertical, inertia, elastic, wheelStep);
    OPTIONAL_FIELDS(viewport, thumb, emptyState);
}

Node& ScrollView::Viewport() const
{
    // Falls back to the content's parent if the viewport is unset or does not contain the content.
    // The content must be set and have a parent.
    return viewport && content->IsWithin(*viewport) ? *viewport : *content->Parent();
}

// A part that the template left out may have been found, by its name, in a view nested in this one.
bool ScrollView::Owns(const Ref<Node>& part) const
{
    return part && (!part->IsWithin(*content) || part->GetInParents<ScrollView>() == this);
}

Ref<ScrollView> ScrollView::Enclosing() const
{
    return GetNode().Parent() ? GetNode().Parent()->GetInParents<ScrollView>() : nullptr;
}

Rect ScrollView::ContentRect() const
{
    return RectIn(Viewport(), *content);
}

Vec2 ScrollView::Position() const
{
    return Viewport().LocalRect().min - ContentRect().min;
}

void ScrollView::MoveTo(Axis axis, float position)
{
    Vec2 shift(0);
    // The content moves against the position: going from 30 to 50 shifts it by -20.
    shift[axis] = Position()[axis] - position;
    // Skipping tiny shifts also keeps rounding from being reported as scrolling in LateUpdate.
    if (std::abs(shift[axis]) > slack)
        content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollView::MeasureLimits()
{
    const Vec2 overhang = ContentRect().Size() - Viewport().Size();
    for (Axis axis : bothAxes) {
        // Content smaller than the view has one resting place, set by its pivot. With 300 in a
        // view of 500 and a pivot of 1 both limits are -200, which puts it at the top or right.
        axes[axis].low = std::min(overhang[axis], 0.0f) * content->GetPlacement().pivot[axis];
        axes[axis].high = overhang[axis] > 0 ? overhang[axis] : axes[axis].low;
    }
}

void ScrollView::Settle()
{
    if (GetNode().IsActiveInHierarchy())
        Layout::RebuildNow();
    else
        Layout::RebuildNow(GetNode());
    MeasureLimits();
    // Otherwise a glide or a wheel request would carry the content away from the place that the
    // caller is about to set.
    StopMovement();
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Vec2 overhang = ContentRect().Size() - Viewport().Size();
    // Where nothing overflows the pivot stands in, since the quotient has no meaning there. While
    // the content is pulled past an end the result lies outside 0 to 1.
    return glm::mix(content->GetPlacement().pivot, Position() / overhang, glm::greaterThan(overhang, Vec2(slack)));
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    for (Axis axis : bothAxes)
        SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position)
{
    Settle();
    if (Scrolls(axis) && !std::isnan(position))
        MoveTo(axis, glm::mix(axes[axis].low, axes[axis].high, glm::clamp(position, 0.0f, 1.0f)));
}

void ScrollView::Reveal(const Node& node)
{
    Settle();
    if (node.IsWithin(*content)) {
        const Rect rect = RectIn(Viewport(), node), view = Viewport().LocalRect();
        const Vec2 toLowEdge = rect.min - view.min, toHighEdge = rect.max - view.max;
        // The smallest shift that shows the node, or none if it is in view. In a view from 0 to
        // 100, a node from 120 to 150 has edge distances 120 and 50, so the position grows by 50.
        const Vec2 target =
            Position() + glm::clamp(Vec2(0), glm::min(toLowEdge, toHighEdge), glm::max(toLowEdge, toHighEdge));
        for (Axis axis : bothAxes)
            if (Scrolls(axis))
                MoveTo(axis, axes[axis].Clamped(target[axis]));
    }
    // Goes outwards after this view has moved, so the outer one measures the node where it now
    // lies.
    if (const Ref<ScrollView> outer = Enclosing())
        outer->Reveal(node);
}

// Only computes; it neither moves the content nor rebuilds the layout, and it relies on the limits
// measured last. `area` is in the content's own space.
Vec2 ScrollView::NormalizedPositionShowing(const Rect& area, const Rect& insets) const
{
    const Rect contentRect = ContentRect(), own = content->LocalRect();
    const Vec2 viewSize = Viewport().Size(), position = Position();
    const Vec2 scale = contentRect.Size() / glm::max(own.Size(), Vec2(1e-6f));
    const Vec2 low = (area.min - own.min) * scale, high = (area.max - own.min) * scale;
    Vec2 normalized = NormalizedPosition();
    for (Axis axis : bothAxes) {
        const ScrollAxis& limits = axes[axis];
        if (!Scrolls(axis) || limits.high <= limits.low)
            continue;
        // Scrolled further than this, the low edge leaves the view; less far than that, the high edge does.
        const float lowEdgeShows = low[axis] - insets.min[axis];
        const float highEdgeShows = high[axis] - viewSize[axis] + insets.max[axis];
        // An area too large for the view shows its left or top edge. Otherwise the position
        // changes as little as possible: with a view of 100, an area from 150 to 180 and no
        // insets, position 40 becomes 80.
        const float wanted = highEdgeShows > lowEdgeShows ? (axis == Horizontal ? lowEdgeShows : highEdgeShows)
                                                          : std::clamp(position[axis], highEdgeShows, lowEdgeShows);
        normalized[axis] = (limits.Clamped(wanted) - limits.low) / (limits.high - limits.low);
    }
    return normalized;
}

void ScrollView::StopMovement()
{
    for (ScrollAxis& axis : axes)
        axis.Stop();
}

bool ScrollView::Takes(Gesture gesture, const PointerEvent& event) const
{
    if (gesture != Gesture::Drag && gesture != Gesture::Wheel)
        return false;
    const Vec2 motion = glm::abs(gesture == Gesture::Drag ? event.position - event.pressPosition : event.wheel);
    const Axis axis = motion.x > motion.y ? Horizontal : Vertical;
    if (Scrolls(axis))
        return true;
    // A view that cannot scroll this way leaves the gesture to an outer one that can, as with a
    // horizontal strip in a vertical list. Without such an outer view it takes the gesture anyway.
    for (Ref<ScrollView> outer = Enclosing(); outer; outer = outer->Enclosing())
        if (outer->IsRunning() && outer->Scrolls(axis))
            return false;
    return horizontal || vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    StopMovement();
    dragTouch = event.touch;
    // Starts from the press, so the first OnDrag makes up the distance that the drag threshold
    // held back.
    dragPoint = PointerEvent{.position = event.pressPosition}.PositionIn(Viewport());
    draggingThumb = Owns(thumb) && thumb->IsActive() && Canvas::ScreenRect(*thumb).Contains(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    // The touch that began a drag last leads; others are ignored.
    if (dragTouch != event.touch)
        return;
    const Vec2 point = event.PositionIn(Viewport());
    Vec2 distance = std::exchange(dragPoint, point) - point;
    // The thumb moves with the position and the content against it, hence the sign. On a track of
    // 100 with content of 500, 10 units of thumb scroll 50. This path is not added to the measured
    // speed, so letting go of the thumb starts no glide.
    if (draggingThumb && thumb)
        distance *= -ContentRect().Size() / glm::max(thumb->Parent()->Size(), 1.0f);
    else
        draggedThisFrame += distance;

    MeasureLimits();
    for (Axis axis : bothAxes) {
        const float position = axes[axis].Dragged(Position()[axis], distance[axis]);
        if (Scrolls(axis))
            MoveTo(axis, elastic && !draggingThumb ? position : axes[axis].Clamped(position));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    if (dragTouch == event.touch)
        dragTouch.reset();
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    // A view that scrolls only sideways turns the vertical wheel into horizontal movement; away
    // from the player goes left.
    const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    for (Axis axis : bothAxes) {
        axes[axis].velocity = 0;
        if (Scrolls(axis))
            axes[axis].wheelDistance += notches[axis] * wheelStep;
    }
}

void ScrollView::OnCreate()
{
    Control::OnCreate();
    Viewport().GetOrAdd<Clip>();
    lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDisable()
{
    Control::OnDisable();
    dragTouch.reset();
    StopMovement();
}

void ScrollView::Refresh()
{
    if (!content || !Owns(emptyState))
        return;
    bool empty = true;
    // The empty state may itself be a child of the content and must not count as an entry, or it
    // would hide itself.
    for (int i = 0; empty && i < content->ChildCount(); ++i)
        empty = !content->Child(i).IsActive() || emptyState == &content->Child(i);
    emptyState->SetActive(empty);
}

void ScrollView::LateUpdate()
{
    if (!content.IsAlive())
        return;
    // Comes before the rebuild, because showing or hiding the empty state can change the content's
    // size.
    Refresh();
    Layout::RebuildNow();
    MeasureLimits();
    // A press anywhere inside catches content that is still gliding.
    if (WasPressedWithin(GetNode()))
        StopMovement();

    // Content that has shrunk is put back at once; only what was pushed past the end springs back.
    const Vec2 overhang = ContentRect().Size() - Viewport().Size();
    const bool resized = glm::distance(std::exchange(lastOverhang, overhang), overhang) > slack;
    for (Axis axis : bothAxes) {
        if (!Scrolls(axis))
            continue;
        Advance(axis, Time::RealDelta());
        if (!elastic || (resized && !IsDragging()))
            MoveTo(axis, axes[axis].Clamped(Position()[axis]));
    }
    // Cleared only after Advance has turned the frame's path into a speed.
    draggedThisFrame = Vec2(0);

    PlaceThumb();
    // Reported last, when the limits, the content and the thumb agree.
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        onScrolled(NormalizedPosition());
}

void ScrollView::Advance(Axis axis, float seconds)
{
    ScrollAxis& motion = axes[axis];
    if (!IsDragging())
        MoveTo(axis, motion.Coasted(Position()[axis], seconds));
    else if (inertia && seconds > 0)
        motion.velocity =
            glm::mix(draggedThisFrame[axis] / seconds, motion.velocity, std::exp(-speedFollowRate * seconds));
}

void ScrollView::PlaceThumb()
{
    if (!Owns(thumb))
        return;
    const Axis axis = vertical ? Vertical : Horizontal;
    const bool overflows = axes[axis].high > slack;
    thumb->SetActive(overflows);
    if (!overflows)
        return;
    const float length = std::max(Viewport().Size()[axis] / ContentRect().Size()[axis], smallestThumb);
    Placement placement = thumb->GetPlacement();
    // The anchors span the thumb's share of the track. A view of 100 over content of 500 gives a
    // length of 0.2, and at the high end the thumb runs from 0.8 to 1.
    placement.anchorMin[axis] = glm::clamp(NormalizedPosition()[axis], 0.0f, 1.0f) * (1 - length);
    placement.anchorMax[axis] = placement.anchorMin[axis] + length;
    // With no size or offset of its own along the axis, the thumb's extent comes from the anchors
    // alone.
    placement.sizeDelta[axis] = placement.offset[axis] = 0;
    thumb->SetPlacement(placement);
}
