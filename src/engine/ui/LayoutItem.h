#pragma once

#include "engine/ui/Layout.h"

// Tells the layout around its node to leave the node alone, to give it a certain size or a share of the spare room.
class LayoutItem : public Component {
public:
    // The node's item, if it has one that is enabled.
    static const LayoutItem* Of(const Node& node);

    void Fields(FieldList& fields) override;

    bool IsIgnored() const { return ignore; }
    void SetIgnored(bool value);
    std::optional<float> Size(Axis axis) const { return axis == Horizontal ? width : height; }
    void SetSize(Axis axis, std::optional<float> value);
    // Its weight when a row or column shares out the room that is left.
    float Flexible() const { return flexible; }

protected:
    void OnEnable() override { Layout::Invalidate(GetNode()); }
    void OnDisable() override { Layout::Invalidate(GetNode()); }

private:
    bool ignore = false;
    std::optional<float> width, height;
    float flexible = 0;
};

// The size that the node asks for: that of its item, or else of its layout group, or else the largest that any other
// of its components prefers. None when nothing on it has a preference.
std::optional<float> PreferredSizeOf(const Node& node, Axis axis);
