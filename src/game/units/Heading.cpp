/*
 * Derives unit directions from vectors and rotations, and turns nodes along them.
 */
#include "game/units/Heading.h"

#include "engine/scene/Node.h"

Vec3 DirectionOf(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 ForwardOf(const Node& node)
{
    return node.Rotation() * Vec3(0, 0, 1);
}

Vec3 RightOf(const Node& node)
{
    return node.Rotation() * Vec3(1, 0, 0);
}

void FaceAlong(Node& node, Vec3 direction)
{
    // A vertical direction would be parallel to the up vector, which leaves the rotation
    // undefined.
    if (DirectionOf(Flat(direction)) != Vec3(0))
        node.SetRotation(glm::quatLookAtLH(glm::normalize(direction), Vec3(0, 1, 0)));
}
