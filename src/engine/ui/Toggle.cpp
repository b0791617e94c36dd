/*
 * Flips a state on a click and shows one of two nodes to match. Switch makes each change, and
 * within an enabled ToggleGroup it also turns off the others when one turns on.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

namespace {

Ref<ToggleGroup> GroupOf(const Toggle& toggle)
{
    const Ref<ToggleGroup> group = toggle.GetNode().GetInParents<ToggleGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

} // namespace

void Toggle::Fields(FieldList& fields)
{
    Control::Fields(fields);
    FIELDS(isOn, whileOn, whileOff);
}

void Toggle::OnClick(const PointerEvent&)
{
    const Ref<ToggleGroup> group = GroupOf(*this);
    // In a group without `allowNone`, clicking the toggle that is on does nothing.
    if (!isOn || !group || group->allowNone)
        SetOn(!isOn);
}

void Toggle::Refresh()
{
    Show(whileOn, isOn);
    Show(whileOff, !isOn);
}

void Toggle::Switch(bool value, bool notify)
{
    if (std::exchange(isOn, value) == value)
        return;
    Refresh();
    // The others are switched with false, so they do not search in turn, and they notify before
    // this one does. Toggles that answer to a nested group are left alone.
    if (const Ref<ToggleGroup> group = GroupOf(*this); group && value)
        for (const Ref<Toggle>& other : group->GetNode().GetAllInChildren<Toggle>())
            if (other && other != this && GroupOf(*other) == group)
                other->Switch(false, notify);
    if (notify)
        onValueChanged(value);
}

void ToggleGroup::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(allowNone);
}
