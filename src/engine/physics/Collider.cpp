/*
 * Hands colliders to the CollisionWorld when they are enabled and takes them back when disabled.
 * WorldShape builds the shape anew on each call: the base sets centre and axes, then the
 * subclass's Measure fills in the sizes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(center, trigger);
}

Shape Collider::WorldShape() const
{
    const Node& node = GetNode();
    Shape shape{.center = node.ToWorld(center), .axes = glm::mat3_cast(node.Rotation())};
    // A mirrored node has a negative scale, which must not make the sizes negative.
    Measure(shape, glm::abs(node.WorldScale()));
    return shape;
}

void Collider::OnEnable()
{
    Service<CollisionWorld>().Add(*this);
}

void Collider::OnDisable()
{
    Service<CollisionWorld>().Remove(*this);
}

void BoxCollider::Fields(FieldList& fields)
{
    Collider::Fields(fields);
    FIELDS(size);
}

void BoxCollider::Measure(Shape& shape, Vec3 scale) const
{
    shape.half = glm::abs(size) * scale * 0.5f;
}

void SphereCollider::Fields(FieldList& fields)
{
    Collider::Fields(fields);
    FIELDS(radius);
}

void SphereCollider::Measure(Shape& shape, Vec3 scale) const
{
    // A sphere stays round under uneven scale and takes the largest: radius 0.5 at scale (1, 2, 1)
    // gives 1.
    shape.radius = radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Fields(FieldList& fields)
{
    Collider::Fields(fields);
    FIELDS(radius, height, axis);
}

void CapsuleCollider::Measure(Shape& shape, Vec3 scale) const
{
    const int along = int(axis);
    shape.radius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Half the straight part, without the round ends: height 2 and radius 0.5 at scale 1 leave
    // 0.5. A height below twice the radius leaves 0, which is a sphere.
    shape.half[along] = std::max(height * scale[along] * 0.5f - shape.radius, 0.0f);
}
