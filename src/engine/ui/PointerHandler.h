#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class Node;

enum class Gesture { Press, Click, Drag, Hover, Wheel };

// What a finger or the mouse is doing. Positions are screen points.
struct PointerEvent {
    // Where it is in a node's own space; the node's origin when that is scaled to nothing.
    Vec2 PositionIn(const Node& node) const;

    int touch = 0;
    Vec2 position{0}, pressPosition{0};
    // The movement since the last frame.
    Vec2 delta{0};
    // Notches; positive y is away from the player.
    Vec2 wheel{0};
    // The node whose graphic lies under it, if any.
    Ref<Node> hit;
};

// A component that hears the pointer. Each gesture starts at the graphic that was hit and bubbles up to the nearest
// node with a running handler that takes it. A handler may hide or destroy anything; once hidden it hears no more of
// the gesture, not even its end.
class PointerHandler {
public:
    // A drag is offered once it has passed the threshold, so its direction is known.
    virtual bool Takes(Gesture gesture, const PointerEvent& event) const = 0;
    // False for one that only swallows what it takes.
    virtual bool Reacts() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    // On release wherever that is, or earlier when another node's drag takes the touch over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the touch ends over the node on which it began and was no drag.
    virtual void OnClick(const PointerEvent&) {}

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

    // Its node was the selected one, and something else was pressed or selected.
    virtual void OnDeselect() {}

protected:
    ~PointerHandler() = default;
};
