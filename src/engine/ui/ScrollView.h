#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollAxis.h"

// Moves `content` behind `viewport` (by default the content's parent), which it makes clip. Content that is smaller
// than the view rests where its pivot says. An optional `thumb` slides within its parent, and an optional `emptyState`
// shows while the content has no visible child. It moves on real time.
class ScrollView : public Control {
public:
    void Fields(FieldList& fields) override;

    Node& Content() const { return *content; }
    Node& Viewport() const;
    bool Scrolls(Axis axis) const { return axis == Horizontal ? horizontal : vertical; }
    void SetScrolls(Axis axis, bool value) { (axis == Horizontal ? horizontal : vertical) = value; }

    // From 0 at the left and the bottom to 1 at the right and the top.
    Vec2 NormalizedPosition() const;
    // These first apply pending layout, so they can follow straight after filling the list. They also stop it.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);
    // Scrolls, as little as it takes, until a node of the content shows; so do the views around this one.
    void Reveal(const Node& node);
    // The normalised position nearest the present one at which this rectangle of the content's own space lies within
    // the view less `insets` (left, bottom, right, top). Where it does not fit, its top left corner does.
    Vec2 NormalizedPositionShowing(const Rect& area, const Rect& insets) const;
    void StopMovement();
    bool IsDragging() const { return dragTouch.has_value(); }

    bool Takes(Gesture gesture, const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    // With the normalised position, once in each frame in which the content has moved.
    Event<Vec2> onScrolled;

protected:
    void Refresh() override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    bool Owns(const Ref<Node>& part) const;
    Ref<ScrollView> Enclosing() const;
    Rect ContentRect() const;
    Vec2 Position() const;
    void MoveTo(Axis axis, float position);
    void MeasureLimits();
    void Settle();
    void Advance(Axis axis, float seconds);
    void PlaceThumb();

    Ref<Node> content, viewport, thumb, emptyState;
    bool horizontal = false, vertical = true, inertia = true, elastic = true;
    // Units for each notch.
    float wheelStep = 110;

    ScrollAxis axes[2];
    std::optional<int> dragTouch;
    bool draggingThumb = false;
    Vec2 dragPoint{0}, draggedThisFrame{0};
    Vec2 lastOverhang{0}, lastPosition{0};
};
