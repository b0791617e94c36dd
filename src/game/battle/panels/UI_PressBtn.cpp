/*
 * Turns a tap or the start of a drag into onClick and a pop in scale, both through Fire, and the
 * end of a drag that fired into onRelease and a return to normal size.
 */
#include "game/battle/panels/UI_PressBtn.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/core/TimerManager.h"

REGISTER_COMPONENT(UI_PressBtn);

void UI_PressBtn::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(interactable, image, Scale, animaDuration);
}

void UI_PressBtn::ResetScale()
{
    TimerManager::Instance().ApplyTimer(
        this, animaDuration + Time::fixedStep, [this] { ReccoverScale(); }, true);
}

bool UI_PressBtn::Takes(Gesture gesture, const PointerEvent&) const
{
    return gesture == Gesture::Press || gesture == Gesture::Click || gesture == Gesture::Drag;
}

void UI_PressBtn::OnEndDrag(const PointerEvent&)
{
    // The flag is cleared first, so it does not stay set when the button was disabled in mid-drag
    // and onRelease is withheld.
    if (!std::exchange(firedByDrag, false) || !interactable)
        return;
    onRelease();
    ReccoverScale();
}

bool UI_PressBtn::Fire()
{
    if (!interactable)
        return false;
    onClick();
    PopScale();
    return true;
}

void UI_PressBtn::ScaleTo(float scale)
{
    // Ends a running tween first, so that two of them never pull the scale different ways.
    Tween::CompleteAllOf(&GetNode());
    Tween::Scale(&GetNode(), scale, animaDuration);
}
