/*
 * Finds how far a turned rectangular body reaches from its centre towards a point, and reads the
 * sizes of both body shapes as fields.
 */
#include "game/units/BodySize.h"

#include "engine/scene/Node.h"
#include "game/units/Heading.h"

REGISTER_COMPONENT(ICircleBodySize);
REGISTER_COMPONENT(IRectBodySize);

void ICircleBodySize::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(radius);
}

void IRectBodySize::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(WH_Size);
}

float IRectBodySize::GetBodyDistance(Vec3 refPosition) const
{
    const Node& body = GetNode();
    const Vec3 way = glm::abs(DirectionOf(Flat(glm::inverse(body.Rotation()) * (refPosition - body.Position()))));
    const Vec2 half = WH_Size / 2.0f;
    // With halves of 1 and 2 and a way of (0.6, 0.8), 1.2 > 0.8: the side is met first, at 1 / 0.6
    // = 1.67.
    if (way.x * half.y > way.z * half.x)
        return half.x / way.x;
    return way.z > 0 ? half.y / way.z : half.y;
}
