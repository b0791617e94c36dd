/*
 * Drives a scroll view by drag, wheel, thumb and code, and reads the result from where its content
 * stands. The content is 2000 high in a window of 300, so it can travel 1700. Time is scaled to 0
 * throughout, so gliding and springing back must run on real time.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "support/PointerTest.h"

namespace {

// A view 300 high on twenty rows of 100.
class ScrollViewTest : public PointerTest {
protected:
    ScrollViewTest()
    {
        Time::SetScale(0);
        for (int i = 0; i < 20; ++i) {
            Node& row = Build(fmt::format("{{name: row{}, size: 100, Button: {{}}}}", i), &view.Content());
            row.Get<Button>()->onClick.Add(&row, [this] { ++clicks; });
        }
        Frames();
    }

    // The content hangs from the top edge, so its height above that edge is the distance scrolled.
    float FromTop() const { return view.Content().AnchoredPosition().y; }

    ScrollView& view = *Show(R"(
name: view
size: 300
ScrollView: {}
children:
  - {name: content, anchor: fill-top, ColumnLayout: {stretch: true}, FitContent: {height: true}}
  - {name: emptyState}
  - {name: thumb, anchor: fill-right, size: 10, HitArea: {}})")
                            .Get<ScrollView>();
    int clicks = 0;
};

TEST_F(ScrollViewTest, FollowsADragThatBeganOnAButtonAndClipsTheRest)
{
    // Row 3 starts at 300, just below the window, and must not react there.
    EXPECT_FALSE(Pointer::WouldReact(Named("row3"), At("row3")));
    Drag(At("row1"), {0, 120});
    Run(1);
    EXPECT_NEAR(FromTop(), 120, 0.1);
    EXPECT_EQ(clicks, 0);
    Tap(At("row3"));
    EXPECT_EQ(clicks, 1);

    Drag(At("thumb"), {0, -30}, 0);
    Run(1);
    // The thumb moves 30 on a track of 300, a tenth of it, which is 200 of the content's 2000, on
    // top of the 120 before.
    EXPECT_NEAR(FromTop(), 320, 0.1);
}

TEST_F(ScrollViewTest, GlidesUntilPressedAndSpringsBackFromTheEnd)
{
    Drag(At("view"), {0, 100}, 0);
    Frames(5);
    EXPECT_GT(FromTop(), 130);
    Tap(At("view"));
    const float stopped = FromTop();
    Run(1);
    EXPECT_EQ(FromTop(), stopped);

    // 1 is the top and 0 the bottom.
    view.SetNormalizedPosition(Vertical, 1);
    Drag(At("view"), {0, -200});
    // Past the end the content follows the finger by less than the full 200.
    EXPECT_THAT(FromTop(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
    Run(1);
    EXPECT_NEAR(FromTop(), 0, 0.02);

    int reports = 0;
    view.onScrolled.Add(&view, [&](Vec2) { ++reports; });
    Run(1);
    // A view at rest sends no reports.
    EXPECT_EQ(reports, 0);
    Move(At("view"));
    Input::FeedWheel({0, -2});
    Run(1);
    EXPECT_NEAR(FromTop(), 220, 0.1);
    EXPECT_GT(reports, 0);
}

TEST_F(ScrollViewTest, IsPositionedWhileHiddenAndFollowsItsContent)
{
    view.SetActive(false);
    view.GetNode().SetScale(Vec3(0));
    Named("row0").Destroy();
    view.SetNormalizedPosition(Vertical, 0);
    // Nineteen rows are left, so the bottom is 1900 - 300 = 1600, even with the view hidden and
    // scaled to nothing.
    EXPECT_NEAR(FromTop(), 1600, 0.1);
    view.Reveal(Named("row5"));
    // Row 5 is now the fifth from the top and starts at 400, and 1 - 400 / 1600 = 0.75.
    EXPECT_NEAR(FromTop(), 400, 0.1);
    EXPECT_NEAR(view.NormalizedPosition().y, 0.75, 0.001);

    view.SetActive(true);
    Frames();
    EXPECT_NEAR(FromTop(), 400, 0.1);
    EXPECT_FALSE(Named("emptyState").IsActive());
    view.Content().DestroyChildren();
    Frames();
    EXPECT_NEAR(FromTop(), 0, 0.1);
    EXPECT_TRUE(Named("emptyState").IsActive());
    EXPECT_FALSE(Named("thumb").IsActive());
}

TEST_F(ScrollViewTest, DragAcrossAnInnerViewGoesToTheOuterOne)
{
    Build(R"(
anchor: fill
ScrollView: {content: strip, horizontal: true, vertical: false}
children: [{name: strip, anchor: fill-left, size: 900}])",
          &Named("row1"));
    Drag(At("row1"), {-100, 20});
    Drag(At("row1"), {-20, 100});
    // The main direction of a drag picks the view, and the smaller part of it moves neither.
    EXPECT_NEAR(Named("strip").AnchoredPosition().x, -100, 0.1);
    EXPECT_NEAR(FromTop(), 100, 0.1);
}

} // namespace
