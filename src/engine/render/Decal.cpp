/*
 * Turns the node's transform into one quad for the scene list, either lying along the node's own
 * axes or turned to the camera.
 */
#include "engine/render/Decal.h"

#include "engine/render/SceneList.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Decal);

void Decal::Fields(FieldList& fields)
{
    Visual::Fields(fields);
    paint.Fields(fields);
    FIELDS(size, order, billboard);
}

void Decal::AddTo(SceneList& list)
{
    const Mat4& world = GetNode().WorldMatrix();
    if (billboard) {
        // The height here follows the node's y scale, while a lying quad follows z.
        const Vec2 half = size * Vec2(GetNode().WorldScale()) * 0.5f;
        list.AddQuad(world[3], list.facing * Vec3(half.x, 0, 0), list.facing * Vec3(0, half.y, 0), paint,
                     SceneList::airOrder + order);
    } else {
        list.AddQuad(world[3], world[0] * size.x / 2.0f, world[2] * size.y / 2.0f, paint, order);
    }
}
