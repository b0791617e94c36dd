#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

// A value between two limits, shown from left to right. The `fill` is drawn in the template as it looks when full: an
// image in Filled mode is filled, anything else is stretched. The `handle` moves across its parent. Unless it is made
// interactable it is a progress bar, which leaves the pointer to the button or row that it lies on.
class Slider : public Control {
public:
    Slider() : Control(false) {}

    void Fields(FieldList& fields) override;

    // The limits and the value may be set in any order: the value is held within the limits only as it is read.
    float GetValue() const;
    void SetValue(float newValue) { Change(value, newValue); }
    void SetValueWithoutNotify(float newValue);
    float Minimum() const { return minimum; }
    void SetMinimum(float limit) { Change(minimum, limit); }
    float Maximum() const { return maximum; }
    void SetMaximum(float limit) { Change(maximum, limit); }
    // From 0 to 1; 0 while the limits leave no room.
    float Fraction() const;

    bool Takes(Gesture gesture, const PointerEvent& event) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

protected:
    void Refresh() override;
    void OnCreate() override { Refresh(); }

private:
    void Change(float& field, float newValue);
    void StretchFill(float fraction);

    float minimum = 0, maximum = 1, value = 0;
    bool wholeNumbers = false;
    Ref<Node> fill, handle;
    // From the left and right edges of its parent to those of the full fill.
    std::optional<Vec2> fullFillOffsets;
};
