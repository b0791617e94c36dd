#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace {

constexpr float tiny = 1e-4f;

Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

// A shape's inner box, dragged along a line, as seen from `origin`.
class Core final : public btConvexInternalShape {
public:
    Core(const Shape& shape, Vec3 origin, Vec3 drag = Vec3(0)) : shape(shape), origin(origin), drag(drag)
    {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override
    {
        const Vec3 direction = FromBullet(towards);
        Vec3 point = shape.center - origin;
        for (int axis = 0; axis < 3; ++axis)
            point += shape.axes[axis] * std::copysign(shape.half[axis], glm::dot(direction, shape.axes[axis]));
        if (glm::dot(direction, drag) > 0)
            point += drag;
        return {point.x, point.y, point.z};
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* towards, btVector3* points,
                                                           int count) const override
    {
        for (int i = 0; i < count; ++i)
            points[i] = localGetSupportingVertexWithoutMargin(towards[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Shape& shape;
    Vec3 origin, drag;
};

// From the nearest point of `b` to that of `a`. None when they overlap.
std::optional<Vec3> Separation(const Core& a, const Core& b)
{
    const btTransform& same = btTransform::getIdentity();
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&a, same, &b, same, {1, 0, 0}, found))
        return std::nullopt;
    return FromBullet(found.witnesses[0] - found.witnesses[1]);
}

// The shortest move that takes `a` out of `b`.
Vec3 Penetration(const Core& a, const Core& b)
{
    const btTransform& same = btTransform::getIdentity();
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Penetration(&a, same, &b, same, {1, 0, 0}, found, false))
        return Vec3(0);
    return FromBullet(found.witnesses[1] - found.witnesses[0]);
}

// Spheres and standing capsules make up most pairs of a crowd, and need no search.
bool IsPost(const Shape& shape)
{
    return shape.half.x == 0 && shape.half.z == 0 && (shape.half.y == 0 || shape.axes[1].y > 1 - tiny);
}

Vec3 Level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

Vec3 DirectionOf(Vec3 vector)
{
    return glm::length(vector) > tiny ? glm::normalize(vector) : Vec3(1, 0, 0);
}

} // namespace

Vec3 Shape::Extent() const
{
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
}

Vec3 Shape::NearestPoint(Vec3 point) const
{
    const Vec3 local = (point - center) * axes;
    const Vec3 outside = local - glm::clamp(local, -half, half);
    const float distance = glm::length(outside);
    return distance <= radius ? point : point - axes * outside * (1 - radius / distance);
}

// The shape lies wholly behind the plane through its nearest point, so the ray can safely advance to that plane.
std::optional<Shape::Entry> Shape::Cast(const Ray& ray, float length) const
{
    constexpr int mostAdvances = 32;
    constexpr float arrived = 1e-3f;

    std::optional<Entry> entry;
    float distance = 0;
    for (int i = 0; i < mostAdvances; ++i) {
        const Vec3 point = ray.At(distance), away = point - NearestPoint(point);
        const float gap = glm::length(away);
        if (gap < arrived)
            return entry;
        const float closing = -glm::dot(ray.direction, away) / gap;
        if (!(closing > tiny))
            break;
        distance += gap / closing;
        if (distance > length)
            break;
        entry = Entry{distance, away / gap};
    }
    return std::nullopt;
}

bool Shape::Touches(const Shape& other, Vec3 travel, float gap) const
{
    std::optional<Vec3> apart;
    if (IsPost(*this) && IsPost(other) && travel == Vec3(0)) {
        apart = center - other.center;
        apart->y = std::max(std::abs(apart->y) - half.y - other.half.y, 0.0f);
    } else {
        apart = Separation(Core(*this, center, -travel), Core(other, center));
    }
    return !apart || glm::length(*apart) <= radius + other.radius + gap;
}

Vec3 Shape::Escape(const Shape& other) const
{
    const float reach = radius + other.radius;
    Vec3 apart = Level(center - other.center);
    if (!IsPost(*this) || !IsPost(other)) {
        // Drawn out into a pillar, it has no short way out upwards or downwards.
        const Vec3 rise(0, glm::length(Extent() + other.Extent()) * 2, 0);
        const Core pillar(*this, center + rise, rise * 2.0f), obstacle(other, center);
        const std::optional<Vec3> separation = Separation(pillar, obstacle);
        if (!separation) {
            const Vec3 out = Level(Penetration(pillar, obstacle));
            return out + DirectionOf(out == Vec3(0) ? apart : out) * reach;
        }
        apart = Level(*separation);
    }
    return DirectionOf(apart) * std::max(reach - glm::length(apart), 0.0f);
}
