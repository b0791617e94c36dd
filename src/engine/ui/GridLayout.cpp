/*
 * Places children by index: counting from 0 in rows of 3, number 4 lies in column 1 of row 1. With
 * no fixed columns their number follows from the width, so the height depends on the width too.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(GridLayout);

void GridLayout::Fields(FieldList& fields)
{
    LayoutGroup::Fields(fields);
    FIELDS(cellSize, spacing, columns);
}

int GridLayout::CellsInRow() const
{
    if (columns > 0)
        return columns;
    constexpr float slack = 0.01f;
    // A row of n cells has n - 1 spacings, so one is added to the room: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    const float step = std::max(cellSize.x + spacing.x, 1.0f);
    return std::max(1, int((Room(Horizontal) + spacing.x + slack) / step));
}

float GridLayout::Extent(Axis axis, int cells) const
{
    const int inRow = CellsInRow();
    // Rounds up: 7 cells in rows of 3 take 3 rows.
    const int count = axis == Horizontal ? std::min(cells, inRow) : (cells + inRow - 1) / inRow;
    return count == 0 ? 0 : count * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

void GridLayout::PlaceChildren(Axis axis)
{
    const std::vector<Node*> members = Members();
    const int count = int(members.size()), inRow = CellsInRow();
    const float start = AlignedStart(axis, Extent(axis, count));
    for (int i = 0; i < count; ++i) {
        const int position = axis == Horizontal ? i % inRow : i / inRow;
        Place(*members[i], axis, start + position * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}
