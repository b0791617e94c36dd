/*
 * Keeps count of presses and hovering, and calls the virtual Refresh after a change so that a
 * subclass can match its look to IsPressed and IsHovered. Creation makes sure the node can be hit,
 * and disabling forgets presses and hovering.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Node.h"
#include "engine/ui/HitArea.h"

void Control::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(interactable);
}

void Control::SetInteractable(bool value)
{
    if (std::exchange(interactable, value) != value)
        Refresh();
}

bool Control::Takes(Gesture gesture, const PointerEvent&) const
{
    return gesture == Gesture::Press || gesture == Gesture::Click || gesture == Gesture::Hover;
}

void Control::OnPointerDown(const PointerEvent&)
{
    ++presses;
    Refresh();
}

void Control::OnPointerUp(const PointerEvent&)
{
    // Two fingers count as two presses, so lifting one leaves it pressed. An up that comes after
    // OnDisable has zeroed the count leaves it at 0.
    presses = std::max(presses - 1, 0);
    Refresh();
}

void Control::OnPointerEnter(const PointerEvent&)
{
    hovered = true;
    Refresh();
}

void Control::OnPointerExit(const PointerEvent&)
{
    hovered = false;
    Refresh();
}

void Control::Show(const std::vector<Ref<Node>>& nodes, bool shown)
{
    for (const Ref<Node>& node : nodes)
        if (node)
            node->SetActive(shown);
}

void Control::OnCreate()
{
    HitArea::Ensure(GetNode());
    Refresh();
}

void Control::OnDisable()
{
    presses = 0;
    hovered = false;
    Refresh();
}
