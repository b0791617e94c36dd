#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class Polyline;

// The strip of the screen on which a formation is drawn. It shows the finger's path and says when a line is under way.
class UIDrawLine : public Component, public PointerHandler {
public:
    void Fields(FieldList& fields) override;

    // Forbidding it ends the line.
    void SetCanDrawLine(bool value);
    void EndLine();
    // Takes its height from the battle camera's, as it does when it is made.
    void FitToCamera();

    bool isDrawingLine = false;
    // The first is told of every drag, also while drawing is forbidden.
    Event<> onBeginDragCB, onEndDragCB;

private:
    void OnCreate() override;
    bool Takes(Gesture gesture, const PointerEvent&) const override { return gesture == Gesture::Drag; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { EndLine(); }

    Ref<Polyline> lineRenderer;
    // A share of the canvas's height, which shrinks as the camera rises.
    float RectHeight = 0.3f;
    float drawStep = 10;
    bool canDrawLine = true;
};
