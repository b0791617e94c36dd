#include "game/warmap/LabelPlacement.h"

#include <gtest/gtest.h>

namespace {

LabelRequest LabelUnder(Vec2 foot, Vec2 size)
{
    const Rect subject{foot - Vec2(50, 0), foot + Vec2(50, 100)};
    return {.size = size, .subject = subject, .preferred = foot - Vec2(0, size.y * 0.5f)};
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

} // namespace

// Three rows of areas side by side, each with a label wider than the step between them, the avatar standing among
// them and the view's edge cutting through the last column.
TEST(LabelPlacement, ADenseClusterKeepsEveryLabelClearAndInside)
{
    // The avatar stands on the second row's third area, which has nothing on it.
    const Vec2 standing{337.5f, 110};
    std::vector<LabelRequest> labels;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            const Vec2 foot{135.f * float(column) + (row % 2 ? 67.5f : 0.f), 110.f * float(row)};
            if (foot != standing)
                labels.push_back(LabelUnder(foot, {column % 2 ? 170.f : 90.f, 34}));
        }
    const Rect avatar{standing - Vec2(70, 20), standing + Vec2(70, 140)};
    const Rect level{standing + Vec2(-35, 140), standing + Vec2(35, 174)};
    const Rect view{{-80, -140}, {600, 400}};

    const std::vector<std::optional<Rect>> placed = PlaceLabels(labels, {.view = view, .keepClear = {avatar, level}});
    ASSERT_EQ(placed.size(), labels.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        ASSERT_TRUE(placed[i]) << i;
        EXPECT_TRUE(Inside(*placed[i], view)) << i;
        EXPECT_EQ(OverlapArea(*placed[i], avatar), 0) << i;
        EXPECT_EQ(OverlapArea(*placed[i], level), 0) << i;
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_EQ(OverlapArea(*placed[i], placed[j].value_or(Rect{})), 0) << i << " and " << j;
    }
}

TEST(LabelPlacement, ALabelTakesItsOwnPlaceWhenNothingIsInTheWay)
{
    const LabelRequest label = LabelUnder({300, 300}, {120, 34});
    const std::vector<std::optional<Rect>> placed = PlaceLabels({label}, {.view = {{0, 0}, {1000, 1000}}});
    ASSERT_TRUE(placed[0]);
    EXPECT_EQ(placed[0]->Center(), label.preferred);
}

// What lies over the labels, such as the level's frame, hides a label rather than let two labels cover each other.
TEST(LabelPlacement, LabelsGoBeneathWhatLiesOverThemRatherThanOverEachOther)
{
    const std::vector<LabelRequest> labels{LabelUnder({100, 300}, {150, 34}), LabelUnder({160, 300}, {150, 34})};
    const Rect frame{{-1000, 150}, {1000, 1000}};
    const std::vector<std::optional<Rect>> placed =
        PlaceLabels(labels, {.view = {{0, 0}, {600, 1000}}, .above = {frame}});
    EXPECT_EQ(OverlapArea(placed[0].value_or(Rect{}), placed[1].value_or(Rect{})), 0);
}
