#include "game/battle/Framing.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

// A battle camera's turn, on a tall screen.
class FramingTest : public EngineTest {
protected:
    Rect SpreadFrom(Vec3 eye) const
    {
        Rect spread = Rect::None();
        for (const Vec3& point : field)
            spread = spread.Including(Vec2(camera.WorldToViewportPoint(point, eye)));
        return spread;
    }

    Window window{Window::Offscreen{{750, 1334}}};
    Camera& camera = *Build("{rotation: [52, 0, 0], Camera: }").Get<Camera>();
    // Wider than deep, as both camps stand: it fills the window across and leaves room above and below.
    std::vector<Vec3> field = [] {
        std::vector<Vec3> corners;
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back({corner & 1 ? 6.0f : -6.0f, corner & 2 ? 2.0f : 0.0f, corner & 4 ? 12.0f : 0.0f});
        return corners;
    }();
};

TEST_F(FramingTest, AFieldThatFillsTheWindowAcrossSharesTheRoomLeftAboveAndBelowAsAsked)
{
    const Rect window{{0.05f, 0.2f}, {0.95f, 0.85f}};
    for (const float rise : {0.0f, 0.2f, 0.5f, 1.0f}) {
        SCOPED_TRACE(rise);
        const Rect spread = SpreadFrom(FramePoints(camera, field, window, 5, rise));
        EXPECT_NEAR(spread.Size().x, window.Size().x, 1e-3f);
        EXPECT_NEAR(spread.Center().x, window.Center().x, 1e-3f);
        const float room = window.Size().y - spread.Size().y;
        EXPECT_GT(room, 0.1f);
        EXPECT_NEAR(spread.min.y - window.min.y, room * rise, 1e-3f);
    }
}

// The lowest place is kept when the field fits from there, and the room is shared there too.
TEST_F(FramingTest, AFieldThatFitsFromTheLowestPlaceIsSeenFromThere)
{
    const Rect window{{0, 0}, {1, 1}};
    const Vec3 eye = FramePoints(camera, field, window, 40, 0.2f);
    EXPECT_FLOAT_EQ(eye.y, 40);
    const Rect spread = SpreadFrom(eye);
    EXPECT_NEAR(spread.min.y, (1 - spread.Size().y) * 0.2f, 1e-3f);
}

} // namespace
