/*
 * Arranges children in a row or column. Measure turns each member into a slot with a size, a share
 * of spare room and a mark for whether it may shrink. Along the line the slots share what is left
 * or missing and are placed one after another; across it each is sized and aligned by itself. The
 * same slots also give the group's preferred size.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/FitContent.h"
#include "engine/ui/LayoutItem.h"

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

namespace {

// Less than this is a rounding error, which must not make a text wrap.
constexpr float slack = 0.01f;

} // namespace

void LineLayout::Fields(FieldList& fields)
{
    LayoutGroup::Fields(fields);
    FIELDS(spacing, fitWidth, fitHeight, stretch);
}

std::vector<LineLayout::Slot> LineLayout::Measure(Axis axis) const
{
    std::vector<Slot> slots;
    for (Node* child : Members())
        slots.push_back(Measure(*child, axis));
    return slots;
}

LineLayout::Slot LineLayout::Measure(Node& child, Axis axis) const
{
    // A fitted size comes before all else, and such a child neither grows nor shrinks.
    if (const auto fitted = FitContent::SizeOf(child, axis))
        return {&child, *fitted};

    const LayoutItem* item = LayoutItem::Of(child);
    // Along the line the weight is the item's own; across it `stretch` counts as 1 or 0.
    const float flexible = axis != along ? stretch : item ? item->Flexible() : 0;
    // A size set for the breadth gets weight 0, so it wins over `stretch`.
    if (item && item->Size(axis))
        return {&child, *item->Size(axis), axis == along ? flexible : 0};
    if (axis == Horizontal ? fitWidth : fitHeight)
        if (const auto preferred = PreferredSizeOf(child, axis))
            return {&child, *preferred, flexible, axis == Horizontal};
    // The present size of a flexible child is only what it was last given.
    return {&child, flexible > 0 ? 0 : child.Size()[axis], flexible};
}

float LineLayout::Length(const std::vector<Slot>& slots) const
{
    // The empty case is apart because size() - 1 is unsigned and would wrap round.
    float length = slots.empty() ? 0 : spacing * (slots.size() - 1);
    for (const Slot& slot : slots)
        length += slot.size;
    return length;
}

float LineLayout::ContentSize(Axis axis) const
{
    const std::vector<Slot> slots = Measure(axis);
    if (axis == along)
        return Length(slots);
    float breadth = 0;
    for (const Slot& slot : slots)
        breadth = std::max(breadth, slot.size);
    return breadth;
}

void LineLayout::PlaceChildren(Axis axis)
{
    if (axis == along)
        PlaceAlong();
    else
        PlaceAcross(axis);
}

void LineLayout::PlaceAlong()
{
    std::vector<Slot> slots = Measure(along);
    float shares = 0, shrinkable = 0;
    for (const Slot& slot : slots) {
        shares += slot.flexible;
        shrinkable += slot.shrinks ? slot.size : 0;
    }

    const float room = Room(along), spare = room - Length(slots);
    for (Slot& slot : slots) {
        // With 140 to spare and weights 1 and 3, the slots grow by 35 and 105.
        if (spare > 0 && shares > 0)
            slot.size += spare * slot.flexible / shares;
        else if (spare < -slack && room > 0 && slot.shrinks && shrinkable > 0)
            slot.size *= std::max(0.0f, 1 + spare / shrinkable);
    }

    // Measured again, since the slots may have changed. If they now fill the room, the alignment
    // no longer shifts them.
    float start = AlignedStart(along, Length(slots));
    for (const Slot& slot : slots) {
        Place(*slot.node, along, start, slot.size);
        start += slot.size + spacing;
    }
}

void LineLayout::PlaceAcross(Axis axis)
{
    const float room = Room(axis);
    for (const Slot& slot : Measure(axis)) {
        const bool fills = slot.flexible > 0 || (slot.shrinks && room > 0 && slot.size > room);
        // Within the slack a child keeps its exact size, so that it is not cut by a rounding
        // error. A negative room, from padding wider than the node, becomes 0.
        const float size = fills && std::abs(slot.size - room) > slack ? std::max(room, 0.0f) : slot.size;
        Place(*slot.node, axis, AlignedStart(axis, size), size);
    }
}
