#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class Image;

// A skill's button. It fires on a tap and at the start of a drag, so that one gesture can both pick a skill and aim it.
class UI_PressBtn : public Component, public PointerHandler {
public:
    void Fields(FieldList& fields) override;
    void PopScale() { ScaleTo(Scale); }
    void ReccoverScale() { ScaleTo(1); }
    // Lets a pop that has just begun finish first.
    void ResetScale();

    bool interactable = true;
    Ref<Image> image;
    Event<> onClick;
    // The end of a drag that fired it. A drag that began while it was not interactable ends unheard.
    Event<> onRelease;

private:
    bool Takes(Gesture gesture, const PointerEvent& event) const override;
    bool Reacts() const override { return interactable; }
    void OnClick(const PointerEvent&) override { Fire(); }
    void OnBeginDrag(const PointerEvent&) override { firedByDrag = Fire(); }
    void OnEndDrag(const PointerEvent& event) override;
    bool Fire();
    void ScaleTo(float scale);

    float Scale = 1.2f, animaDuration = 0.1f;
    bool firedByDrag = false;
};
