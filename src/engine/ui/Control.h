#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

// What buttons, toggles and their like share. A control that is not enabled lets the pointer's events bubble on; one
// that is not interactable swallows them. It is hit wherever the graphic on its node is, or with none in its rectangle.
class Control : public Component, public PointerHandler {
public:
    void Fields(FieldList& fields) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    // Presses, clicks and hovering.
    bool Takes(Gesture gesture, const PointerEvent& event) const override;
    bool Reacts() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    explicit Control(bool interactable = true) : interactable(interactable) {}

    bool IsPressed() const { return interactable && presses > 0; }
    bool IsHovered() const { return interactable && hovered; }

    static void Show(const std::vector<Ref<Node>>& nodes, bool shown);

    // Makes its look match its state. Also called while it is hidden or not yet created.
    virtual void Refresh() {}

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    bool interactable, hovered = false;
    int presses = 0;
};
