/*
 * Shows a control's state on its face, its texts and the nodes tied to it. Refresh sets the tint
 * on every call, but changes the disabled look only when IsInteractable differs from what
 * `looksInteractable` remembers. PutOnDisabledLook saves what it replaces for TakeOffDisabledLook,
 * so the two must alternate.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(Button);

void Button::Fields(FieldList& fields)
{
    Control::Fields(fields);
    OPTIONAL_FIELDS(face);
    FIELDS(transition, pressedTint, hoverTint);
    FIELDS(disabledSprite, disabledColor, disabledOutlineColor, whileInteractable, whileDisabled);
    STATE_FIELDS(looksInteractable, normalSprite, normalColor, labels, normalOutlineColors);
}

Ref<Graphic> Button::Face() const
{
    return face ? face : GetNode().Get<Graphic>();
}

void Button::SetTransition(ButtonTransition value)
{
    transition = value;
    Refresh();
}

void Button::Refresh()
{
    if (const Ref<Graphic> graphic = Face()) {
        // Pressed outranks hovered. Without the Tint transition the default colour is set, which
        // clears a tint left from before.
        const Color tint = IsPressed() ? pressedTint : IsHovered() ? hoverTint : Color();
        graphic->tint = transition == ButtonTransition::Tint ? tint : Color();
    }

    // On the first refresh the old value is none and equals neither answer, so the listed nodes
    // are always set once. A button that begins interactable has no look to take off.
    const std::optional<bool> looked = std::exchange(looksInteractable, IsInteractable());
    if (looked == IsInteractable())
        return;
    if (!IsInteractable())
        PutOnDisabledLook();
    else if (looked.has_value())
        TakeOffDisabledLook();
    Show(whileInteractable, IsInteractable());
    Show(whileDisabled, !IsInteractable());
}

void Button::PutOnDisabledLook()
{
    Graphic* graphic = Face().Get();
    if (auto* image = dynamic_cast<Image*>(graphic); image && disabledSprite) {
        normalSprite = image->GetSprite();
        image->SetSprite(disabledSprite);
    }
    if (graphic && disabledColor) {
        normalColor = graphic->GetColor();
        graphic->SetColor(*disabledColor);
    }
    if (disabledOutlineColor) {
        labels = GetNode().GetAllInChildren<Text>();
        for (const Ref<Text>& label : labels) {
            normalOutlineColors.push_back(label->OutlineColor());
            label->SetOutlineColor(*disabledOutlineColor);
        }
    }
}

// A sprite or colour that the game gave the face meanwhile stays.
void Button::TakeOffDisabledLook()
{
    Graphic* graphic = Face().Get();
    if (auto* image = dynamic_cast<Image*>(graphic); image && disabledSprite && image->GetSprite() == disabledSprite)
        image->SetSprite(normalSprite);
    // An unset `disabledColor` equals no colour, so nothing is restored then.
    if (graphic && graphic->GetColor() == disabledColor)
        graphic->SetColor(normalColor);
    // A text destroyed meanwhile is skipped but keeps its place, so the indices still match the
    // saved colours.
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i])
            labels[i]->SetOutlineColor(normalOutlineColors[i]);
    labels.clear();
    // PutOnDisabledLook appends to this list, so leftovers would shift the colours next time.
    normalOutlineColors.clear();
}
