/*
 * Checks a mask that covers a panel and lets touches through to one target. The mask comes last
 * among the children and fills the panel, so it meets a touch before the buttons do; the buttons
 * record their names when a tap reaches them. SetTarget chooses the target, and the hole is
 * compared in the mask's own space, with its origin at the centre.
 */
#include "game/guide/HollowOutMask.h"
#include "engine/ui/Button.h"
#include "support/PointerTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HollowOutMaskTest : public PointerTest {
protected:
    void SetUp() override
    {
        Show(R"(
name: panel
size: 600
children:
  - name: left
    at: [-150, 0]
    size: 100
    Image: {}
    Button: {}
    children: [{name: badge, at: [70, 0], size: 40, Image: {}}]
  - {name: right, at: [150, 0], size: 100, Image: {}, Button: {}}
  - {name: mask, anchor: fill, HollowOutMask: {color: "#00000080"}})");
        for (const char* name : {"left", "right"})
            Named<Button>(name).onClick.Add(&canvas, [this, name] { heard.push_back(name); });
    }
    // Empties the record as it hands it over, so each check sees just the taps since the last one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    HollowOutMask& Mask() { return Named<HollowOutMask>("mask"); }
    void ExpectHole(Vec2 min, Vec2 max)
    {
        constexpr float tolerance = 0.01f;
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(Mask().HoleMin()[axis], min[axis], tolerance);
            EXPECT_NEAR(Mask().HoleMax()[axis], max[axis], tolerance);
        }
    }

    std::vector<std::string> heard;
};

TEST_F(HollowOutMaskTest, WithoutATargetEveryTouchIsCaught)
{
    Tap(At("left"));
    Tap(At("right"));
    EXPECT_THAT(Heard(), IsEmpty());
    // With no target the hole shrinks to a point at the origin.
    ExpectHole(Vec2(0), Vec2(0));
}

TEST_F(HollowOutMaskTest, OnlyTheTargetsOwnRectangleLetsTouchesThrough)
{
    Mask().SetTarget(&Named("left"));
    Tap(At("left"));
    Tap(At("right"));
    // The badge lies in the drawn hole, but outside the button, so a touch on it is caught.
    Tap(At("badge") + Vec2(10, 0));
    EXPECT_THAT(Heard(), ElementsAre("left"));

    // The hole spans the button and its badge, in the mask's space.
    ExpectHole({-200, -50}, {-60, 50});

    Mask().SetTarget(nullptr);
    Tap(At("left"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(HollowOutMaskTest, TheHoleFollowsAMovingTargetAndAHiddenPartLeavesIt)
{
    Mask().SetTarget(&Named("right"));
    Named("right").SetAnchoredPosition({0, 200});
    // The hole is brought up to date as frames pass, so the move has to be followed by one before
    // it is checked.
    Frames();
    ExpectHole({-50, 150}, {50, 250});
    Tap(At("right"));
    EXPECT_THAT(Heard(), ElementsAre("right"));

    Mask().SetTarget(&Named("left"));
    // Without the badge the right edge falls back to the button's own, -100.
    Named("badge").SetActive(false);
    Frames();
    ExpectHole({-200, -50}, {-100, 50});
}

} // namespace
