#pragma once

#include "engine/ui/Layout.h"

// Gives its node the `width`, the `height` or both that its own text or layout group prefers, plus the padding and
// within `minSize` and `maxSize` (0 for no limit). With `hug` it measures that child instead, and keeps it inside the
// padding, as a bubble does with its text.
class FitContent : public Layout {
public:
    // The size that a node will give itself, if it fits its content along this axis.
    static std::optional<float> SizeOf(const Node& node, Axis axis);

    void Fields(FieldList& fields) override;

    void SetFits(Axis axis, bool value) { Change(axis == Horizontal ? width : height, value); }
    void SetMinSize(Vec2 value) { Change(minSize, value); }
    void SetMaxSize(Vec2 value) { Change(maxSize, value); }

private:
    std::optional<float> FittedSize(Axis axis) const;
    void SizeSelf(Axis axis) override;
    void PlaceChildren(Axis axis) override;

    bool width = false, height = false;
    Vec2 minSize{0}, maxSize{0};
    Ref<Node> hug;
};
