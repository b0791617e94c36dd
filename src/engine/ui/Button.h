#pragma once

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Control.h"

class Graphic;
class Text;

ENUMERATION(ButtonTransition, (None, 0), (Tint, 1));

// A control that is clicked. Its `face` is its own graphic unless the template names another. While it is not
// interactable, the face takes `disabledSprite` and `disabledColor`, the texts below it take `disabledOutlineColor`,
// and the nodes listed in `whileDisabled` show in place of those in `whileInteractable`. All of these are optional.
class Button : public Control {
public:
    void Fields(FieldList& fields) override;

    Ref<Graphic> Face() const;
    void SetTransition(ButtonTransition value);

    void OnClick(const PointerEvent&) override { onClick(); }

    Event<> onClick;

protected:
    void Refresh() override;

private:
    void PutOnDisabledLook();
    void TakeOffDisabledLook();

    Ref<Graphic> face;
    ButtonTransition transition = ButtonTransition::Tint;
    Color pressedTint{0.8f, 0.8f, 0.8f}, hoverTint{0.95f, 0.95f, 0.95f};
    Sprite disabledSprite;
    std::optional<Color> disabledColor, disabledOutlineColor;
    std::vector<Ref<Node>> whileInteractable, whileDisabled;

    // None until the first refresh.
    std::optional<bool> looksInteractable;
    // What the disabled look replaced.
    Sprite normalSprite;
    Color normalColor;
    std::vector<Ref<Text>> labels;
    std::vector<Color> normalOutlineColors;
};
