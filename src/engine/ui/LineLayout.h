#pragma once

#include "engine/ui/LayoutGroup.h"

// Children one after another. They keep their own sizes, unless `fitWidth` or `fitHeight` gives them the size that they
// prefer, `stretch` makes them fill the line's breadth, or their own LayoutItem or FitContent says otherwise. Widths
// from `fitWidth` give way when there is too little room.
class LineLayout : public LayoutGroup {
public:
    void Fields(FieldList& fields) override;

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

protected:
    LineLayout(Axis along, LayoutAlign align) : LayoutGroup(align), along(along) {}

private:
    struct Slot {
        Node* node;
        float size = 0, flexible = 0;
        bool shrinks = false;
    };

    std::vector<Slot> Measure(Axis axis) const;
    Slot Measure(Node& child, Axis axis) const;
    float Length(const std::vector<Slot>& slots) const;
    void PlaceAlong();
    void PlaceAcross(Axis axis);

    float ContentSize(Axis axis) const override;
    void PlaceChildren(Axis axis) override;

    const Axis along;
    float spacing = 0;
    bool fitWidth = false, fitHeight = false, stretch = false;
};

// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Horizontal, LayoutAlign::Left) {}
};

// From the top down.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Vertical, LayoutAlign::Top) {}
};
