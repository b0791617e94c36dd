// The rectangle and transform of a Node. Sizes are kept up to date; world matrices are worked out when asked for.

#include "engine/scene/Node.h"

void Node::SetPlacement(const Placement& value)
{
    if (placement == value)
        return;
    // Compared before the placement is overwritten. A moved pivot shifts LocalRect even when the
    // size stays the same, so RefreshSize alone would not report it.
    const bool pivotMoved = placement.pivot != value.pivot;
    placement = value;
    InvalidateMatrix();
    RefreshSize();
    if (pivotMoved)
        Notify(&Component::OnResized);
}

void Node::SetAnchoredPosition(Vec2 position)
{
    const Vec3 offset(position, placement.offset.z);
    if (std::exchange(placement.offset, offset) != offset)
        InvalidateMatrix();
}

void Node::SetSize(Vec2 value)
{
    // Solves RefreshSize's formula for `sizeDelta`. With anchors 0 and 1 in a parent 200 wide, a
    // size of 150 gives 150 - 200 = -50.
    placement.sizeDelta = value - (placement.anchorMax - placement.anchorMin) * parent->size;
    RefreshSize();
}

void Node::SetOffsets(Vec2 min, Vec2 max)
{
    // Stored first, as the position depends on it. With min 10, max -30 and pivot 0.5, `sizeDelta`
    // is -40 and the offset 10 - 20 = -10, from which OffsetMin gives 10 again.
    placement.sizeDelta = max - min;
    SetAnchoredPosition(min + placement.sizeDelta * placement.pivot);
    RefreshSize();
}

void Node::RefreshSize()
{
    const Vec2 newSize = (placement.anchorMax - placement.anchorMin) * parent->size + placement.sizeDelta;
    // An unchanged size ends the recursion, since children depend on nothing else of it.
    if (std::exchange(size, newSize) == newSize)
        return;
    InvalidateMatrix();
    // Children are brought up to date before OnResized runs, so the hook sees their new sizes.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshSize();
    Notify(&Component::OnResized);
    parent->Notify(&Component::OnChildrenChanged);
}

Vec2 Node::AnchorPoint() const
{
    // With anchors 0 and 1, pivot 0.25, and a parent 200 wide with pivot 0.5, this is (0.25 - 0.5)
    // * 200 = -50.
    const Vec2 anchor = glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
    return (anchor - parent->placement.pivot) * parent->size;
}

Vec3 Node::LocalPosition() const
{
    return placement.offset + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position)
{
    const Vec3 offset = position - Vec3(AnchorPoint(), 0);
    if (std::exchange(placement.offset, offset) != offset)
        InvalidateMatrix();
}

void Node::SetScale(Vec3 scale)
{
    if (std::exchange(placement.scale, scale) != scale)
        InvalidateMatrix();
}

void Node::SetLocalRotation(Quat rotation)
{
    if (std::exchange(placement.rotation, rotation) != rotation)
        InvalidateMatrix();
}

void Node::SetPosition(Vec3 position)
{
    if (const auto local = parent->ToLocal(position))
        SetLocalPosition(*local);
}

Quat Node::Rotation() const
{
    return parent ? parent->Rotation() * placement.rotation : placement.rotation;
}

void Node::SetRotation(Quat rotation)
{
    SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
}

Vec3 Node::WorldScale() const
{
    return parent ? parent->WorldScale() * placement.scale : placement.scale;
}

const Mat4& Node::WorldMatrix() const
{
    // Asking the parent for its matrix freshens all ancestors first, which InvalidateMatrix relies
    // on. A node without a parent keeps the identity.
    if (std::exchange(matrixIsStale, false) && parent) {
        Mat4 local = glm::mat4_cast(placement.rotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= placement.scale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        worldMatrix = parent->WorldMatrix() * local;
        ++placementVersion;
    }
    return worldMatrix;
}

std::optional<Vec3> Node::ToLocal(Vec3 world) const
{
    // The cross product is zero when the x and y axes are parallel or one has no length; then
    // there is no plane to map into.
    glm::dmat3 axes{glm::mat3(WorldMatrix())};
    const glm::dvec3 normal = glm::cross(axes[0], axes[1]);
    if (normal == glm::dvec3(0))
        return std::nullopt;
    // A z axis lying in that plane would make the matrix singular, so the plane's unit normal
    // stands in. With scale (2, 2, 0), a point 4 to the right still gets x = 2.
    if (glm::dot(normal, axes[2]) == 0)
        axes[2] = glm::normalize(normal);
    return Vec3(glm::inverse(axes) * glm::dvec3(world - Position()));
}

unsigned Node::PlacementVersion() const
{
    // The count only moves when a stale matrix is worked out, so that is done first.
    WorldMatrix();
    return placementVersion;
}

// A fresh matrix implies fresh ancestors, so a stale node has only stale descendants.
void Node::InvalidateMatrix()
{
    if (!std::exchange(matrixIsStale, true))
        for (const auto& child : children)
            child->InvalidateMatrix();
}

Rect Node::RectIn(const Node& space, const Rect& rect) const
{
    Rect around = Rect::None();
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        // A corner that cannot be mapped counts as the origin of `space`.
        const Vec3 point = space.ToLocal(ToWorld({corner, 0})).value_or(Vec3(0));
        around = around.Including(Vec2(point));
    }
    return around;
}
