#pragma once

#include "engine/base/Math.h"

class Node;

// Directions on the battlefield, where y is up and things look along their own +z.

inline Vec3 Flat(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

// Of length 1, or zero for a vector too short to point anywhere.
Vec3 DirectionOf(Vec3 vector);
Vec3 ForwardOf(const Node& node);
Vec3 RightOf(const Node& node);
// Tilts the node unless the direction is level. No direction, or a vertical one, leaves it as it is.
void FaceAlong(Node& node, Vec3 direction);
