#pragma once

#include "engine/ui/LayoutGroup.h"

// Children in cells of one size, row by row from the top left. With `columns` at 0 a row holds as many as fit.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(LayoutAlign::TopLeft) {}

    void Fields(FieldList& fields) override;

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    void SetColumns(int value) { Change(columns, value); }

private:
    int CellsInRow() const;
    float Extent(Axis axis, int cells) const;

    float ContentSize(Axis axis) const override { return Extent(axis, int(Members().size())); }
    void PlaceChildren(Axis axis) override;

    Vec2 cellSize{100}, spacing{0};
    int columns = 0;
};
