/*
 * Checks how the canvas fits the screen and which graphic a pointer hits. HitAt turns a point in
 * canvas units into a screen point and returns the name of the hit node, or an empty string, so a
 * test reads as a point and a name. Hits are tested against transforms, clips, opacity groups and
 * sibling order, for the most part without running a frame after a change.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"

namespace {

// Only its right half can be hit.
class RightHalf : public Graphic {
    bool AcceptsHit(Vec2 local) const override { return local.x > 0; }
    // Nothing is drawn, so a hit depends on the rectangle and AcceptsHit, not on a mesh.
    void BuildMesh(UiMesh&) override {}
};

REGISTER_COMPONENT(RightHalf);

class CanvasTest : public EngineTest {
protected:
    // The point is in canvas units from the middle.
    static std::string HitAt(Vec2 point)
    {
        const Ref<Graphic> hit = Canvas::HitTest(Canvas::WorldToScreen(Vec3(point, 0) * Canvas::worldScale));
        return hit ? hit->GetNode().name : "";
    }

    Node& canvas = Build("{name: Canvas, Canvas: {}}");
};

TEST_F(CanvasTest, TallScreensGainHeightAndWideOnesGetBars)
{
    Node& sheet = Build("{name: Sheet, size: 4000, Image: {blocksPointer: true}}", &canvas);
    Screen::SetSize({375, 800});
    Frames();
    // 375 pixels show 750 units, which is 2 units a pixel, so 800 pixels are 1600 units high.
    EXPECT_EQ(canvas.Size(), Vec2(750, 1600));

    Screen::SetSize({1375, 667});
    Frames();
    EXPECT_EQ(canvas.Size(), Vec2(750, 1334));
    // The height now sets the scale: 750 units take 375 pixels, and (1375 - 375) / 2 = 500 are
    // left for a bar on each side.
    EXPECT_EQ(Canvas::VisibleScreenRect(sheet), (Rect{{500, 0}, {875, 667}}));
    EXPECT_NEAR(Canvas::ScreenToWorld({0, 667}).y, 5, 1e-4);
    EXPECT_EQ(HitAt({370, 0}), "Sheet");
    // The canvas ends at 750 / 2 = 375. The sheet reaches far beyond that, but what lies in the
    // bars cannot be hit.
    EXPECT_EQ(HitAt({380, 0}), "");
}

TEST_F(CanvasTest, HitsHonourTransformsClipsAndGroups)
{
    const std::string block = "size: 100, Image: {blocksPointer: true}";
    const std::string child = "children: [{name: A, " + block + "}]";
    // Blocks are 100 wide, so their edge is 50 from the middle. Turned by 45 degrees, a corner
    // reaches 70.7 along the axis: 65, 0 hits, while 45, 45 is 63.6 out along a diagonal where the
    // side is at 50. A zero scale in z does no harm, but one in x leaves nothing to hit. Neither a
    // transparent colour nor a group with alpha 0 stops a hit. Nested clips intersect, so 25 is
    // outside the outer one of 40 even though the inner one is 200 wide.
    const struct {
        std::string node;
        Vec2 point;
        bool hits;
    } cases[] = {
        {block, {45, 45}, true},
        {block, {55, 0}, false},
        {"size: 100, Image: {}", {0, 0}, false},
        {"size: 100, Image: {blocksPointer: true, color: '#00000000'}", {0, 0}, true},
        {block + ", scale: [1, 1, 0]", {45, 0}, true},
        {block + ", scale: [0, 1, 1]", {0, 0}, false},
        {block + ", pivot: 0, scale: [-1, 1, 1]", {-90, 10}, true},
        {block + ", angle: 45", {45, 45}, false},
        {block + ", angle: 45", {65, 0}, true},
        {"size: 100, RightHalf: {blocksPointer: true}", {10, 0}, true},
        {"size: 100, RightHalf: {blocksPointer: true}", {-10, 0}, false},
        {"size: 40, Clip: {}, " + child, {15, 0}, true},
        {"size: 40, Clip: {}, children: [{size: 200, Clip: {}, " + child + "}]", {25, 0}, false},
        {"size: 40, Clip: {enabled: false}, " + child, {25, 0}, true},
        {"OpacityGroup: {alpha: 0, interactable: false}, " + child, {0, 0}, true},
        {"OpacityGroup: {blocksPointer: false}, " + block + ", " + child, {0, 0}, false},
    };
    for (const auto& [node, point, hits] : cases) {
        // Parent and child are both called A, so a hit on either one counts.
        Build("{name: A, " + node + "}", &canvas);
        EXPECT_EQ(HitAt(point), hits ? "A" : "") << node;
        // A block left over from one case would be hit in the next.
        canvas.DestroyChildren();
    }
}

TEST_F(CanvasTest, TheTopMostGraphicFollowsChangesAtOnce)
{
    Node& first = Build("{name: First, size: 100, Image: {blocksPointer: true}}", &canvas);
    Node& second = Build("{name: Second, size: 100, Image: {blocksPointer: true}}", &canvas);
    EXPECT_EQ(HitAt({0, 0}), "Second");
    first.SetAsLastSibling();
    EXPECT_EQ(HitAt({0, 0}), "First");
    first.SetActive(false);
    EXPECT_EQ(HitAt({0, 0}), "Second");
    second.DestroyNow();
    EXPECT_EQ(HitAt({0, 0}), "");
    // The first node is made active again so that only the destroyed canvas can explain the miss.
    first.SetActive(true);
    canvas.Destroy();
    EXPECT_EQ(HitAt({0, 0}), "");
}

} // namespace
