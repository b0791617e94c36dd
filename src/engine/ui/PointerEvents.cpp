/*
 * Forwards the pointer's hooks to events that game code can listen to.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/ui/HitArea.h"

REGISTER_COMPONENT(PointerEvents);

void PointerEvents::OnCreate()
{
    HitArea::Ensure(GetNode());
}

bool PointerEvents::Takes(Gesture gesture, const PointerEvent&) const
{
    switch (gesture) {
    // A listener to either half claims the whole gesture, so onUp alone is enough to take the
    // press from nodes further up.
    case Gesture::Press: return onDown.HasListeners() || onUp.HasListeners();
    case Gesture::Click: return onClick.HasListeners();
    case Gesture::Drag: return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
    case Gesture::Hover: return onEnter.HasListeners() || onExit.HasListeners();
    case Gesture::Wheel: return onWheel.HasListeners();
    }
    return false;
}
