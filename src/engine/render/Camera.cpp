/*
 * Converts between the world, the viewport and the screen, and builds the matrix for drawing.
 * HalfExtent gives the size of the view to both the point conversions and ViewProjection, so they
 * agree except for the shake. Cameras are on the Stage only between OnEnable and OnDisable, and
 * All and Main find them there.
 */
#include "engine/render/Camera.h"

#include "engine/render/Stage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(Camera);

void Camera::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(fieldOfView, nearClip, farClip, depth, cullingMask, shakeStrength, shakeSeconds);
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> cameras = Stage<Camera>::All();
    // Stable, so cameras of equal depth keep the order the Stage gave them.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::Main()
{
    const auto cameras = All();
    return cameras.empty() ? nullptr : cameras.front();
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const
{
    const Rect viewport = Canvas::Viewport();
    // From -1 to 1 across the viewport, which HalfExtent turns into an offset one unit ahead.
    const Vec2 offCentre = (screenPoint - viewport.Center()) / viewport.Size() * 2.0f;
    return {GetNode().Position(), GetNode().Rotation() * glm::normalize(Vec3(offCentre * HalfExtent(), 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Rect viewport = Canvas::Viewport();
    const Vec3 point = WorldToViewportPoint(world);
    return {viewport.min + Vec2(point) * viewport.Size(), point.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    return WorldToViewportPoint(world, GetNode().Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world, Vec3 eye) const
{
    // The conjugate undoes a rotation only if the quaternion has unit length.
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (world - eye);
    // Level with the eye there is no projection, and the division below would be by zero.
    if (seen.z == 0)
        return Vec3(0);
    return {Vec2(seen) / (seen.z * HalfExtent()) * 0.5f + 0.5f, seen.z};
}

void Camera::Shake()
{
    // Replaces the end, so a shake during another starts it afresh at full strength.
    shakeEnd = Time::Now() + shakeSeconds;
}

Mat4 Camera::ViewProjection() const
{
    Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
    if (const auto left = float(shakeEnd - Time::Now()); left > 0) {
        const Vec2 jolt(std::sin(Time::Now() * 71), std::cos(Time::Now() * 93));
        // Added after the rotation, so it moves along the camera's own axes. It fades evenly: a
        // strength of 0.12 is down to 0.06 halfway.
        view[3] += Vec4(jolt * shakeStrength * left / shakeSeconds, 0, 0);
    }
    const Vec2 half = HalfExtent();
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearClip, farClip) * view;
}

void Camera::OnEnable()
{
    Stage<Camera>::Enter(*this);
}

void Camera::OnDisable()
{
    Stage<Camera>::Leave(*this);
}

Vec2 Camera::HalfExtent() const
{
    // At 50 degrees the half height is tan(25) = 0.47 when the canvas has its design height, and
    // twice that when it is twice as tall.
    return std::tan(glm::radians(fieldOfView) / 2) * Canvas::Size() / Canvas::designSize.y;
}
