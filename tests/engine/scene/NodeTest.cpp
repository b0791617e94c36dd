/*
 * Checks how a tree of nodes finds names, lays out rectangles, converts points and changes
 * parents. Nodes are built from short YAML texts and results are read straight after a change,
 * without running a frame, so whatever depends on a parent has to be up to date at once. Only the
 * reparenting test uses a Probe, to see the hooks that a change of activity sets off.
 */
#include "Probe.h"

namespace {

using NodeTest = EngineTest;

MATCHER_P(IsNear, expected, "")
{
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(NodeTest, LookupsIncludeHiddenChildrenAndFollowTheirOrder)
{
    Node& root = Build("{name: r, children: [{name: a}, {name: b, active: false, children: [{name: x}]}, {name: c}]}");
    EXPECT_EQ(root.Find("b/x")->Path(), "r/b/x");
    EXPECT_EQ(root.FindBelow("x"), root.Find("b/x"));
    EXPECT_FALSE(root.Find("x"));
    EXPECT_FALSE(Node::FindActive("x"));
    // An index below zero is clamped to the front: a b c becomes c a b, and moving a to the end
    // then gives c b a.
    root.Find("c")->SetSiblingIndex(-4);
    root.Find("a")->SetAsLastSibling();
    EXPECT_EQ(root.Child(0).name + root.Child(1).name + root.Child(2).name, "cba");
}

TEST_F(NodeTest, RectanglesFollowTheirParent)
{
    Node& root = Build("{size: [200, 100], children: [{anchor: fill, inset: [10, 20, 30, 40], children: "
                       "[{anchor: top-right, size: [8, 6], at: [-1, -2]}]}]}");
    Node &filler = root.Child(0), &corner = filler.Child(0);
    EXPECT_EQ(filler.Size(), Vec2(160, 40));
    EXPECT_EQ(filler.OffsetMin(), Vec2(10, 40));
    EXPECT_EQ(filler.OffsetMax(), Vec2(-30, -20));
    // Position is in world space: the filler's right edge is at 100 - 30 = 70 and its top at 50 -
    // 20 = 30, and the offset of -1, -2 from there gives 69, 28.
    EXPECT_EQ(corner.Position(), Vec3(69, 28, 0));
    EXPECT_EQ(corner.LocalRect(), (Rect{{-8, -6}, {0, 0}}));

    const unsigned version = corner.PlacementVersion();
    root.SetSize({400, 100});
    EXPECT_EQ(filler.Size(), Vec2(360, 40));
    EXPECT_EQ(corner.Position(), Vec3(169, 28, 0));
    EXPECT_NE(corner.PlacementVersion(), version);
}

TEST_F(NodeTest, PointsMapBackUnderFlatAndMirroredScalesButNotUnderNone)
{
    Node& node = Build("{at: [10, 20], angle: 30}");
    for (const Vec3 scale : {Vec3(2, 3, 0), Vec3(-1, 1, 1), Vec3(-0.01f, -0.01f, 0)}) {
        node.SetScale(scale);
        EXPECT_THAT(node.ToLocal(node.ToWorld({4, 5, 0})).value(), IsNear(Vec3(4, 5, 0)));
    }
    Node& child = Node::Create("child", &node);
    // Once x or y is flattened no inverse exists, so ToLocal returns nothing and setting a world
    // position leaves the child's local one at zero.
    for (const Vec3 scale : {Vec3(0), Vec3(1, 0, 1)}) {
        node.SetScale(scale);
        EXPECT_FALSE(node.ToLocal({}));
        child.SetPosition({1, 2, 3});
        EXPECT_EQ(child.LocalPosition(), Vec3(0));
    }
}

TEST_F(NodeTest, ReparentingKeepsTheLocalOrTheWorldPlacementAndFollowsActivity)
{
    Node& first = Build("{size: 100, at: [50, 0]}");
    Node& second = Build("{size: 300, scale: [2, 2, 0], angle: 90, active: false}");
    Node& node = Build("{name: n, anchor: fill, at: [1, 2], Probe: {}}", &first);
    const Vec3 corner = node.ToWorld({50, 50, 0});
    Probe::Take();

    node.SetParent(&second, Keep::World);
    // The node is anchored to fill, so without Keep::World it would stretch with the 300 of its
    // new parent.
    EXPECT_EQ(node.Size(), Vec2(100));
    EXPECT_THAT(node.ToWorld({50, 50, 0}), IsNear(corner));
    const Placement placement = node.GetPlacement();
    node.SetParent(&first);
    EXPECT_EQ(node.GetPlacement(), placement);
    EXPECT_EQ(Probe::Take(), "n.disable n.enable");
    // The node is a child of first again, so this would close a loop in the tree.
    EXPECT_THROW(first.SetParent(&node), std::logic_error);
}

} // namespace
