/*
 * Checks that the camera's conversions between world, screen and viewport agree with each other
 * and with the matrix used for drawing. Nodes are built from text, and Screen::SetSize changes the
 * shape of the screen without a window.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "support/ModelTest.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, RightIsXAndUpIsYBetweenTheSideBars)
{
    Screen::SetSize({2000, 1334});
    const Camera& camera = *Build("Camera: {fieldOfView: 90}").Get<Camera>();
    // At depth 10 a 90 degree view reaches 10 units up, which is 667 pixels, so one unit is 66.7
    // pixels right of the middle at 1000.
    EXPECT_THAT(camera.WorldToScreenPoint({1, 0, 10}), IsAt(Vec3(1066.7f, 667, 10)));
    EXPECT_THAT(camera.WorldToViewportPoint({0, 10, 10}), IsAt(Vec3(0.5f, 1, 10)));
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -1}).z, 0);
}

TEST_F(CameraTest, RaysPointsAndThePictureAgreeOnEveryShapeOfScreen)
{
    const Camera& camera = *Build("{at: [2, 12, -8], rotation: [50, 10, 0], Camera: }").Get<Camera>();
    const Vec3 point(4, 0, 3);
    for (const glm::ivec2 screen : {glm::ivec2(750, 1334), {400, 1000}, {1920, 1080}}) {
        Screen::SetSize(screen);
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
        // The point lies on the ground, so the ray is followed to where its y becomes 0.
        EXPECT_THAT(ray.At(-ray.origin.y / ray.direction.y), IsAt(point));
        const Vec4 drawn = camera.ViewProjection() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is halved and shifted to 0 to 1. The third value is
        // the depth, w.
        EXPECT_THAT(camera.WorldToViewportPoint(point), IsAt(Vec3(Vec2(drawn) / drawn.w * 0.5f + 0.5f, drawn.w)));
    }
}

TEST_F(CameraTest, AShakeMovesOnlyThePictureAndDiesAway)
{
    Camera& camera = *Build("Camera: {shakeSeconds: 0.5}").Get<Camera>();
    const Mat4 still = camera.ViewProjection();
    camera.Shake();
    Run(0.2);
    EXPECT_NE(camera.ViewProjection(), still);
    EXPECT_THAT(camera.GetNode().Position(), IsAt(Vec3(0)));
    // 0.2 + 0.4 seconds is past the 0.5 of the shake, so the matrix must be exactly the old one.
    Run(0.4);
    EXPECT_EQ(camera.ViewProjection(), still);
}

} // namespace
