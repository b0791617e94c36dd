#pragma once

#include "engine/ui/PointerHandler.h"

// Routes the touches and the wheel to the canvas's pointer handlers.
class Pointer {
public:
    // The control that was pressed last. Empty after a press on anything else.
    static Ref<Node> Selected();
    static void Select(Node* node);

    // The node that took the last press: its handler's, or else the graphic's that blocked it.
    static Ref<Node> LastPressed();
    // The node whose handler would take a tap at this screen point.
    static Ref<Node> TapTarget(Vec2 screenPoint);
    // Whether a tap at this screen point would reach a handler on this node, and that would react.
    static bool WouldReact(const Node& control, Vec2 screenPoint);

    static void Update();
};
