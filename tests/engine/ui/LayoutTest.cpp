/*
 * Builds small node trees from markup, lets a frame or a forced rebuild settle them, and compares
 * the resulting boxes with sums worked out by hand. Prose stands in for real text, since its
 * height depends on the width the layout gives it, and it counts its measurements so that needless
 * work shows. Box turns a node's place into left, top, width and height, and Is compares those
 * four numbers.
 */
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutItem.h"
#include "support/EngineTest.h"

// Wraps as a text does: one line is `length` wide and 20 high.
class Prose : public Component, public PreferredSize {
public:
    void Fields(FieldList& fields) override { FIELDS(length); }
    // The notice is what makes the layouts above measure again; the nested test below relies on it
    // to see the list shrink.
    void SetLength(float value)
    {
        length = value;
        NotifyPreferredSizeChanged(GetNode());
    }
    float PreferredWidth() override { return length; }
    float PreferredHeight() override
    {
        ++timesMeasured;
        // The floor of 1 keeps a node without width from dividing by zero. A length of 500 in a
        // width of 200 gives ceil(2.5) = 3 lines, 60 high.
        return 20 * std::ceil(length / std::max(GetNode().Size().x, 1.0f));
    }

    float length = 0;
    int timesMeasured = 0;
};
REGISTER_COMPONENT(Prose);

namespace {

using LayoutTest = EngineTest;

// Left, top, width and height, from the parent's top left corner.
std::array<float, 4> Box(const Node& root, std::string_view name)
{
    const Node& node = *root.FindBelow(name);
    const Rect outer = node.Parent()->LocalRect(), inner = node.LocalRect();
    const Vec3 at = node.LocalPosition();
    // Positions grow upwards and belong to the pivot, so the top is measured down from the
    // parent's upper edge and the node's own rect removes the pivot's share.
    return {at.x + inner.min.x - outer.min.x, outer.max.y - at.y - inner.max.y, node.Size().x, node.Size().y};
}

auto Is(float left, float top, float width, float height)
{
    return testing::Pointwise(testing::FloatNear(0.01f), std::array{left, top, width, height});
}

TEST_F(LayoutTest, RowSkipsHiddenAndIgnoredChildrenAndFollowsTheirOrder)
{
    Node& row = Build(R"(
size: [300, 100]
RowLayout: {padding: [10, 0, 30, 20], spacing: 5, align: right}
children:
  - {name: a, size: [40, 20], pivot: [0, 0]}
  - {name: hidden, size: 50, active: false}
  - {name: ignored, size: 50, LayoutItem: {ignore: true}}
  - {name: b, size: [60, 40]})");
    Frames();
    // The padding ends the row at 300 - 30 = 270, and 40 + 5 + 60 = 105 of content starts at 165.
    // Heights centre within 100 - 20 = 80.
    EXPECT_THAT(Box(row, "a"), Is(165, 30, 40, 20));
    EXPECT_THAT(Box(row, "b"), Is(210, 20, 60, 40));
    EXPECT_THAT(Box(row, "ignored"), Is(125, 25, 50, 50));

    row.Find("hidden")->SetActive(true);
    row.Find("a")->SetAsLastSibling();
    row.Find("b")->Destroy();
    Layout::RebuildNow();
    // No room is left for b although no frame has run since Destroy: 270 - (50 + 5 + 40) = 175.
    EXPECT_THAT(Box(row, "hidden"), Is(175, 15, 50, 50));
    EXPECT_THAT(Box(row, "a"), Is(230, 30, 40, 20));
}

TEST_F(LayoutTest, RowSharesOutSpareRoomAndTakesItBack)
{
    Node& row = Build(R"(
size: [400, 50]
RowLayout: {stretch: true, fitWidth: true}
children:
  - {name: text, Prose: {length: 100}}
  - {name: one, LayoutItem: {flexible: 1}}
  - {name: three, LayoutItem: {flexible: 3, width: 20}})");
    Frames();
    // Text wants 100 and three wants 20, so 280 is spare; it is split 1 to 3, which gives 70 and
    // 20 + 210.
    EXPECT_THAT(Box(row, "one"), Is(100, 0, 70, 50));
    EXPECT_THAT(Box(row, "three"), Is(170, 0, 230, 50));

    row.SetSize({80, 30});
    Frames();
    // The row is now 40 short of 120. The text gives that up, while three keeps its 20.
    EXPECT_THAT(Box(row, "text"), Is(0, 0, 60, 30));
    EXPECT_THAT(Box(row, "three"), Is(60, 0, 20, 30));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndThenRest)
{
    Node& list = Build(R"(
size: [220, 0]
ColumnLayout: {padding: 10, spacing: 4, stretch: true}
FitContent: {height: true}
children:
  - name: entry
    ColumnLayout: {stretch: true, fitHeight: true}
    FitContent: {height: true}
    children: [{name: text, Prose: {length: 500}}]
  - name: footer
    size: 30
    children:
      - {anchor: fill, RowLayout: {align: right}, children: [{name: mark, size: 10}]})");
    Prose& prose = *list.GetInChildren<Prose>();
    Frames();
    EXPECT_THAT(Box(list, "text"), Is(0, 0, 200, 60));
    EXPECT_THAT(Box(list, "footer"), Is(10, 74, 200, 30));
    EXPECT_THAT(Box(list, "mark"), Is(190, 10, 10, 10));
    // 10 + 60 + 4 + 30 + 10, where the 60 is three lines of text at a width of 200.
    EXPECT_EQ(list.Size().y, 114);

    prose.timesMeasured = 0;
    Frames(3);
    EXPECT_EQ(prose.timesMeasured, 0);

    prose.SetLength(100);
    Frames();
    EXPECT_EQ(list.Size().y, 74);

    // A change made while the list is hidden must still count once it is shown again: two lines
    // give 94.
    list.SetActive(false);
    prose.SetLength(300);
    Frames();
    list.SetActive(true);
    Frames();
    EXPECT_EQ(list.Size().y, 94);
}

TEST_F(LayoutTest, BubbleHugsItsTextWithinLimits)
{
    Node& bubble = Build(R"(
FitContent: {width: true, height: true, hug: text, padding: [10, 5, 10, 15], minSize: [60, 0], maxSize: [220, 0]}
children: [{name: text, anchor: fill, Prose: {}}])");
    // Padding adds 20 each way. Length 500 is held to 220 wide, which leaves 200 for the text and
    // wraps it to 60 high; length 10 is raised to 60 wide.
    for (const auto& [length, size] : {std::pair{100.0f, Vec2(120, 40)}, {500, {220, 80}}, {10, {60, 40}}}) {
        bubble.GetInChildren<Prose>()->SetLength(length);
        Frames();
        EXPECT_EQ(bubble.Size(), size) << length;
        EXPECT_THAT(Box(bubble, "text"), Is(10, 5, size.x - 20, size.y - 20));
    }
}

TEST_F(LayoutTest, GridWrapsAtItsWidthOrItsColumnsEvenWhileHidden)
{
    Node& grid = Build(R"(
active: false
size: [130, 0]
GridLayout: {cellSize: [50, 30], spacing: [10, 5], padding: 5, align: top}
FitContent: {height: true}
children: [{name: a}, {name: b}, {name: c}])");
    Layout::RebuildNow(grid);
    // Of the 120 inside the padding, two columns take 110, and the 10 left over is halved to
    // centre them, so b starts at 5 + 5 + 60.
    EXPECT_THAT(Box(grid, "b"), Is(70, 5, 50, 30));
    EXPECT_THAT(Box(grid, "c"), Is(10, 40, 50, 30));
    EXPECT_EQ(grid.Size().y, 75);

    grid.SetActive(true);
    Frames();
    grid.Get<GridLayout>()->SetColumns(1);
    Frames();
    EXPECT_THAT(Box(grid, "c"), Is(40, 75, 50, 30));
    EXPECT_EQ(grid.Size().y, 110);
}

} // namespace
