/*
 * Picks the children that a group arranges and turns its alignment into a starting point.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutItem.h"

void LayoutGroup::Fields(FieldList& fields)
{
    Layout::Fields(fields);
    FIELDS(align);
}

std::vector<Node*> LayoutGroup::Members() const
{
    std::vector<Node*> members;
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        const LayoutItem* item = LayoutItem::Of(child);
        if (child.IsActive() && !(item && item->IsIgnored()))
            members.push_back(&child);
    }
    return members;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const
{
    // Counts halves of the free room from the enum's order: BottomRight is 8, so 8 % 3 and 8 / 3
    // both give 2.
    const int halves = axis == Horizontal ? int(align) % 3 : int(align) / 3;
    return (Room(axis) - size) * 0.5f * halves;
}
