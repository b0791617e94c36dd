#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

enum Axis { Horizontal, Vertical };

// Space kept free inside a rectangle. In a template: [left, top, right, bottom], or one number for all four.
struct Padding {
    // At the left or at the top.
    float Start(Axis axis) const { return sides[axis]; }
    float Total(Axis axis) const { return sides[axis] + sides[axis + 2]; }

    Vec4 sides{0};
};

// A component that sizes its node or places its children. It is applied only after something has changed: all widths
// first and then all heights, parents before children, so that a text's height can follow from its width.
class Layout : public Component {
public:
    // Applies what has changed so far, which otherwise happens once a frame, after LateUpdate.
    static void RebuildNow();
    // Also applies every layout at or below the node, even while that is hidden.
    static void RebuildNow(Node& node);
    // Marks the layouts on the node, and those around it that depend on it.
    static void Invalidate(Node& node);

    void Fields(FieldList& fields) override;

    const Padding& GetPadding() const { return padding; }
    void SetPadding(Vec4 leftTopRightBottom) { Change(padding.sides, leftTopRightBottom); }

protected:
    virtual void SizeSelf(Axis) {}
    virtual void PlaceChildren(Axis) {}

    // The node's size less the padding.
    float Room(Axis axis) const;
    // `start` counts from the padding's left or top edge.
    void Place(Node& child, Axis axis, float start, float size) const;

    template <class T>
    void Change(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            Invalidate(GetNode());
    }

    void OnEnable() override { Invalidate(GetNode()); }
    void OnDisable() override { Invalidate(GetNode()); }
    void OnResized() override { Invalidate(GetNode()); }
    void OnChildrenChanged() override { Invalidate(GetNode()); }

private:
    static bool MarkStale(Node& node);
    static void Apply(Node& node, Axis axis);

    Padding padding;
    bool stale = false;
};
