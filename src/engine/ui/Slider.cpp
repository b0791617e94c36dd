/*
 * Holds a number between two limits and shows it through a fill and a handle. Pointer input
 * becomes a raw value in OnDrag, and Change stores it; GetValue rounds and clamps it afresh at
 * each reading. Refresh places the visuals from Fraction, so it must run after the value or a
 * limit changes.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Slider);

void Slider::Fields(FieldList& fields)
{
    Control::Fields(fields);
    FIELDS(minimum, maximum, value, wholeNumbers);
    OPTIONAL_FIELDS(fill, handle);
    STATE_FIELDS(fullFillOffsets);
}

float Slider::GetValue() const
{
    // In this order a value that is no number, such as 0 of 0, reads as the minimum.
    return std::max(minimum, std::min(wholeNumbers ? std::round(value) : value, maximum));
}

void Slider::SetValueWithoutNotify(float newValue)
{
    value = newValue;
    Refresh();
}

float Slider::Fraction() const
{
    return maximum > minimum ? (GetValue() - minimum) / (maximum - minimum) : 0;
}

void Slider::Change(float& field, float newValue)
{
    // Compares readings, not the stored field, so a new limit can notify too: with 5 stored under
    // a maximum of 1, raising the maximum to 10 moves the reading from 1 to 5.
    const float before = GetValue();
    field = newValue;
    Refresh();
    if (GetValue() != before)
        onValueChanged(GetValue());
}

bool Slider::Takes(Gesture gesture, const PointerEvent&) const
{
    return IsInteractable() && gesture != Gesture::Wheel;
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const Node& track = handle && handle->Parent() ? *handle->Parent() : GetNode();
    if (!IsInteractable() || track.Size().x <= 0)
        return;
    // In a track 200 wide whose left edge is at -100, a pointer at 50 gives 0.75.
    const float fraction = (event.PositionIn(track).x - track.LocalRect().min.x) / track.Size().x;
    SetValue(glm::mix(minimum, maximum, glm::clamp(fraction, 0.0f, 1.0f)));
}

void Slider::Refresh()
{
    if (IsInteractable()) {
        HitArea::Ensure(GetNode());
        if (handle)
            HitArea::Ensure(*handle);
    }

    const float fraction = Fraction();
    if (Image* image = fill ? fill->Peek<Image>() : nullptr; image && image->Mode() == ImageMode::Filled)
        image->SetFill(fraction);
    else if (fill && fill->Parent())
        StretchFill(fraction);

    if (handle) {
        Placement placement = handle->GetPlacement();
        placement.anchorMin.x = placement.anchorMax.x = fraction;
        handle->SetPlacement(placement);
    }
}

void Slider::StretchFill(float fraction)
{
    Placement placement = fill->GetPlacement();
    // Measured once, while the fill still has its full shape, which the lines below overwrite.
    // With offsets 4 and -4 in a parent 200 wide, a fraction of 0.5 gives 100 - 4 = 96 units, half
    // of the full 192.
    if (!fullFillOffsets) {
        const float width = fill->Parent()->Size().x;
        fullFillOffsets = {fill->OffsetMin().x + placement.anchorMin.x * width,
                           fill->OffsetMax().x + (placement.anchorMax.x - 1) * width};
    }
    const float left = fullFillOffsets->x, right = fullFillOffsets->y;
    placement.anchorMin.x = 0;
    placement.anchorMax.x = fraction;
    placement.sizeDelta.x = (right - left) * fraction;
    placement.offset.x = left + placement.sizeDelta.x * placement.pivot.x;
    fill->SetPlacement(placement);
}
