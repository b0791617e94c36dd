#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/PreferredSize.h"

ENUMERATION(LayoutAlign, (TopLeft, 0, "", "top-left"), (Top, 1, "", "top"), (TopRight, 2, "", "top-right"),
            (Left, 3, "", "left"), (Center, 4, "", "center"), (Right, 5, "", "right"),
            (BottomLeft, 6, "", "bottom-left"), (Bottom, 7, "", "bottom"), (BottomRight, 8, "", "bottom-right"));

// A layout that places its node's visible children, in their order, and anchors them to its top left corner.
class LayoutGroup : public Layout, public PreferredSize {
public:
    void Fields(FieldList& fields) override;

    void SetAlign(LayoutAlign value) { Change(align, value); }

    float PreferredWidth() override { return ContentSize(Horizontal) + GetPadding().Total(Horizontal); }
    float PreferredHeight() override { return ContentSize(Vertical) + GetPadding().Total(Vertical); }

protected:
    explicit LayoutGroup(LayoutAlign align) : align(align) {}

    // The room that the children need.
    virtual float ContentSize(Axis axis) const = 0;

    std::vector<Node*> Members() const;
    // Where something of this size starts in the room.
    float AlignedStart(Axis axis, float size) const;

private:
    LayoutAlign align;
};
