#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

// Hands the pointer's events to game code. It takes only the gestures that have listeners; the rest bubble on. Like a
// control, it is hit wherever the graphic on its node is, or with none in its rectangle.
class PointerEvents : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onEnter, onExit, onWheel;

private:
    void OnCreate() override;
    bool Takes(Gesture gesture, const PointerEvent& event) const override;

    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnClick(const PointerEvent& event) override { onClick(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnWheel(const PointerEvent& event) override { onWheel(event); }
};
