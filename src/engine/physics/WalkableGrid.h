#pragma once

#include "engine/physics/Shape.h"

#include <memory>
#include <vector>

class NavMesh;

// The ground seen from above, as square cells that can be walked on or not.
class WalkableGrid {
public:
    WalkableGrid(Rect area, float cell, bool walkable);

    // Sets the cells that the shape covers, even in part.
    void Mark(const Shape& shape, bool walkable);
    // The places at least `clearance` from any edge. Null when there are none.
    std::unique_ptr<NavMesh> ToMesh(float clearance) const;

private:
    Rect area;
    float cell;
    glm::ivec2 count;
    std::vector<char> cells;
};
