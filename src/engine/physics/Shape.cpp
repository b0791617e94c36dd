#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <array>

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

namespace {

// A turn that carries no point further than this from where a slide would have put it is taken for a slide.
constexpr float slightTurn = 1e-3f;
// Looks along a turn at most. A faster one is looked at with longer gaps, and two shapes that are thinner together than
// a sixty-fourth of their way could pass through each other unseen.
constexpr int mostLooks = 64;
// Between two looks at the bounds of a turn it turns by at most this angle, so that its way bulges out of them by under
// a twentieth of what any point goes meanwhile.
constexpr float boundsAngle = glm::pi<float>() / 8;
constexpr float boundsBulge = 0.05f;

// The corners of the inner box, from its centre.
std::array<Vec3, 8> Corners(const glm::mat3& axes, Vec3 half)
{
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = axes * (half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    return corners;
}

// The thinnest that it is across.
float Thickness(const Shape& shape)
{
    return 2 * (std::min({shape.half.x, shape.half.y, shape.half.z}) + shape.radius);
}

} // namespace

Motion::Motion(const Placing& from, const Placing& to)
    : now(to.shape), travel(to.shape.center - from.shape.center), origin(to.origin)
{
    reach = glm::length(travel);
    if (from.shape.axes == now.axes)
        return;

    // The centre and the corners of the inner box, from the origin, and how far the turn carried each.
    const glm::mat3 undo = from.shape.axes * glm::transpose(now.axes);
    const Vec3 held = now.center - origin;
    std::array<Vec3, 9> points;
    const std::array<Vec3, 8> corners = Corners(now.axes, now.half);
    for (int i = 0; i < 8; ++i)
        points[i] = held + corners[i];
    points[8] = held;
    float swing = 0;
    for (const Vec3& point : points)
        swing = std::max(swing, glm::distance(point, undo * point));
    if (swing <= slightTurn)
        return;

    Quat turn = glm::quat_cast(glm::transpose(undo));
    if (turn.w < 0)
        turn = -turn;
    const Vec3 spin(turn.x, turn.y, turn.z);
    if (spin == Vec3(0))
        return;
    angle = 2 * std::atan2(glm::length(spin), turn.w);
    axis = glm::normalize(spin);
    walk = to.origin - from.origin;
    stray = from.shape.center - (from.origin + undo * held);
    float farthest = 0;
    for (const Vec3& point : points)
        farthest = std::max(farthest, glm::length(point - axis * glm::dot(axis, point)));
    reach = angle * farthest + glm::length(walk) + glm::length(stray);
}

Shape Motion::At(float share) const
{
    Shape shape = now;
    const float back = 1 - share;
    if (!Turns()) {
        shape.center -= travel * back;
        return shape;
    }
    const glm::mat3 undo = glm::mat3_cast(glm::angleAxis(-angle * back, axis));
    shape.center = origin - walk * back + undo * (now.center - origin) + stray * back;
    shape.axes = undo * now.axes;
    return shape;
}

void Motion::Bounds(Vec3 extent, Vec3& low, Vec3& high) const
{
    if (!Turns()) {
        const Vec3 before = now.center - travel;
        low = glm::min(now.center, before) - extent;
        high = glm::max(now.center, before) + extent;
        return;
    }
    low = now.center - extent;
    high = now.center + extent;
    const int looks = int(std::ceil(angle / boundsAngle));
    for (int i = 0; i < looks; ++i) {
        const Shape then = At(float(i) / float(looks));
        const Vec3 size = then.Extent();
        low = glm::min(low, then.center - size);
        high = glm::max(high, then.center + size);
    }
    const Vec3 bulge(reach / float(looks) * boundsBulge);
    low -= bulge;
    high += bulge;
}

// Between two looks no point of either moves further than half of their thicknesses together, so neither slips through
// the other unseen.
bool Touched(const Motion& one, const Motion& other, float gap)
{
    if (!one.Turns() && !other.Turns())
        return one.Now().Touches(other.Now(), one.Travel() - other.Travel(), gap);
    const float spacing = std::max((Thickness(one.Now()) + Thickness(other.Now())) / 2, tiny);
    const int looks = std::clamp(int(std::ceil((one.Reach() + other.Reach()) / spacing)), 1, mostLooks);
    for (int i = looks; i > 0; --i) {
        const float share = float(i) / float(looks);
        if (one.At(share).Touches(other.At(share), Vec3(0), gap))
            return true;
    }
    return false;
}
