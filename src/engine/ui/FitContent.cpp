/*
 * Measures the content, adds the padding, applies the limits and sets the node's size along the
 * chosen axes. SizeSelf and the static SizeOf both take their figure from FittedSize, so what
 * others are told agrees with what the node gives itself.
 */
#include "engine/ui/FitContent.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutItem.h"

REGISTER_COMPONENT(FitContent);

std::optional<float> FitContent::SizeOf(const Node& node, Axis axis)
{
    const FitContent* fit = node.Peek<FitContent>();
    return fit && fit->IsEnabled() ? fit->FittedSize(axis) : std::nullopt;
}

void FitContent::Fields(FieldList& fields)
{
    Layout::Fields(fields);
    FIELDS(width, height, minSize, maxSize);
    OPTIONAL_FIELDS(hug);
}

std::optional<float> FitContent::FittedSize(Axis axis) const
{
    if (!(axis == Horizontal ? width : height))
        return std::nullopt;
    // A hugged child with no preferred size counts with its present size; a node with none is left
    // as it is.
    const std::optional<float> content =
        hug ? PreferredSizeOf(*hug, axis).value_or(hug->Size()[axis]) : PreferredSizeOf(GetNode(), axis);
    if (!content)
        return std::nullopt;
    // The upper limit wins: content 80 with padding 20 and a minimum of 120 gives 120, but 110 if
    // the maximum is 110.
    const float size = std::max(*content + GetPadding().Total(axis), minSize[axis]);
    return maxSize[axis] > 0 ? std::min(size, maxSize[axis]) : size;
}

void FitContent::SizeSelf(Axis axis)
{
    Vec2 size = GetNode().Size();
    size[axis] = FittedSize(axis).value_or(size[axis]);
    if (size != GetNode().Size())
        GetNode().SetSize(size);
}

void FitContent::PlaceChildren(Axis axis)
{
    if (!hug || hug->Parent() != &GetNode())
        return;
    // Taking the padding off again may round down, and a text that is a hair too narrow wraps.
    constexpr float slack = 0.001f;
    const float room = Room(axis), wanted = PreferredSizeOf(*hug, axis).value_or(room);
    Place(*hug, axis, 0, std::abs(wanted - room) < slack ? wanted : room);
}
