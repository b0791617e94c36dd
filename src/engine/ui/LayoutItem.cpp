/*
 * Finds the size that a node asks for, and invalidates the layouts when an item's setting really
 * changes.
 */
#include "engine/ui/LayoutItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"

REGISTER_COMPONENT(LayoutItem);

const LayoutItem* LayoutItem::Of(const Node& node)
{
    const LayoutItem* item = node.Peek<LayoutItem>();
    return item && item->IsEnabled() ? item : nullptr;
}

void LayoutItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(ignore, width, height, flexible);
}

void LayoutItem::SetIgnored(bool value)
{
    if (std::exchange(ignore, value) != value)
        Layout::Invalidate(GetNode());
}

void LayoutItem::SetSize(Axis axis, std::optional<float> value)
{
    if (std::exchange(axis == Horizontal ? width : height, value) != value)
        Layout::Invalidate(GetNode());
}

std::optional<float> PreferredSizeOf(const Node& node, Axis axis)
{
    // Decided for each axis apart: an item with only a width leaves the height to the components
    // below.
    if (const LayoutItem* item = LayoutItem::Of(node); item && item->Size(axis))
        return item->Size(axis);

    std::optional<float> largest;
    for (const auto& component : node.Components()) {
        auto* preference = dynamic_cast<PreferredSize*>(component.get());
        if (!preference || !component->IsEnabled())
            continue;
        const float size = axis == Horizontal ? preference->PreferredWidth() : preference->PreferredHeight();
        // A group's answer ends the search, even if a component before it preferred more.
        if (dynamic_cast<LayoutGroup*>(component.get()))
            return size;
        // Starting from 0 makes a negative preference count as 0, while no preference at all stays
        // empty.
        largest = std::max(largest.value_or(0), size);
    }
    return largest;
}
