#include "game/warmap/LabelPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// Whether no other picture lies nearer the label's middle than its own.
bool NearestIsOwn(const Rect& label, const Rect& own, const std::vector<Rect>& pictures)
{
    return std::ranges::none_of(pictures, [&](const Rect& picture) {
        return Distance(label.Center(), picture) < Distance(label.Center(), own);
    });
}

// How much of the picture the label lies over.
float ShareCovered(const Rect& label, const Rect& picture)
{
    return OverlapArea(label, picture) / (picture.Size().x * picture.Size().y);
}

// Four rows of a map as the game lays it out: areas 135 apart and rows 110 apart, a picture 120 wide on each, most with
// a label under its foot, some as wide as a village's reward; carrot fields without one. The avatar stands on an empty
// area among them, the level's frame and its tab lie over the highest row, the farm button in the bottom-left corner,
// and the view's right edge cuts through the last column.
struct DenseMap {
    std::vector<LabelRequest> labels;
    LabelGround ground;
};

DenseMap MakeDenseMap()
{
    DenseMap map;
    const Vec2 standing{337.5f, 110};
    map.ground.view = {{0, -60}, {700, 460}};
    map.ground.keepClear = {{standing - Vec2(70, 20), standing + Vec2(70, 140)},
                            {standing + Vec2(-42, 137), standing + Vec2(42, 172)}};
    map.ground.above = {{{25, 380}, {675, 600}}, {{290, 320}, {410, 380}}, {{0, -60}, {110, 60}}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column) {
            const Vec2 foot{135.f * float(column) + (row % 2 ? 67.5f : 0.f), 110.f * float(row) - 8};
            if (glm::distance(foot, standing - Vec2(0, 8)) < 1)
                continue;
            const Rect picture{foot - Vec2(60, 0), foot + Vec2(60, 120)};
            map.ground.pictures.push_back(picture);
            if ((row + column) % 5 == 3)
                continue;
            const float width = (row * 6 + column) % 4 == 1 ? 208.f : 86.f;
            map.labels.push_back({.size = {width, 35}, .subject = picture, .preferred = foot - Vec2(0, 15.5f)});
        }
    return map;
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

TEST(LabelPlacement, EveryLabelOfADenseMapShowsWhollyInSightAndNearerItsOwnPictureThanAnyOther)
{
    const DenseMap map = MakeDenseMap();
    const std::vector<std::optional<Rect>> placed = PlaceLabels(map.labels, map.ground);
    ASSERT_EQ(placed.size(), map.labels.size());
    size_t shown = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i])
            continue;
        ++shown;
        const Rect& label = *placed[i];
        EXPECT_TRUE(Inside(label, map.ground.view)) << i;
        for (const Rect& over : map.ground.above)
            EXPECT_EQ(OverlapArea(label, over), 0) << i;
        for (const Rect& clear : map.ground.keepClear)
            EXPECT_EQ(OverlapArea(label, clear), 0) << i;
        EXPECT_TRUE(NearestIsOwn(label, map.labels[i].subject, map.ground.pictures)) << i;
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_EQ(OverlapArea(label, placed[j].value_or(Rect{})), 0) << i << " and " << j;
    }
    // Only those that the frame, its tab, the farm button, the view's edge and their neighbours leave no room for go
    // unseen.
    EXPECT_GT(shown * 2, map.labels.size());
}

// A camp whose places below it the avatar and its level crowd, beside a carrot field whose countdown would take the
// one that is left: the countdown gives way, rather than the camp's label go above the camp and read as what lies
// above it.
TEST(LabelPlacement, ALabelThatTheAvatarCrowdsStillHangsBelowTheTopOfItsMarker)
{
    const Rect camp{{-270, -714}, {-150, -594}}, field{{-130, -712}, {-20, -612}};
    const std::vector<LabelRequest> labels{{.size = {86, 35}, .subject = camp, .preferred = {-210, -729}},
                                           {.size = {123, 35}, .subject = field, .preferred = {-75, -716}}};
    const LabelGround ground{.view = {{-413, -900}, {337, 0}},
                             .keepClear = {{{-347, -835}, {-207, -675}}, {{-320, -678}, {-235, -643}}},
                             .pictures = {camp, field}};
    const std::vector<std::optional<Rect>> placed = PlaceLabels(labels, ground);
    ASSERT_TRUE(placed[0] && placed[1]);
    EXPECT_LE(placed[0]->max.y, camp.max.y);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(NearestIsOwn(*placed[i], labels[i].subject, ground.pictures)) << i;
    EXPECT_EQ(OverlapArea(*placed[0], *placed[1]), 0);
}

// The first label, wide, would take the one place that the second has left, between what crowds it on the left and
// below and the first's own picture on the right; the second is placed there and the first moves aside.
TEST(LabelPlacement, ALabelWithOnePlaceLeftKeepsItFromANeighbourThatHasOthers)
{
    const Rect crowded{{0, 0}, {120, 120}}, roomy{{300, 0}, {420, 120}};
    const std::vector<LabelRequest> labels{{.size = {208, 35}, .subject = roomy, .preferred = {360, -17.5f}},
                                           {.size = {208, 35}, .subject = crowded, .preferred = {60, -17.5f}}};
    const LabelGround ground{
        .view = {{-500, -500}, {1000, 500}},
        .keepClear = {{{-500, -500}, {58, 10}}, {{-500, -500}, {1000, -40}}, {{-500, 5}, {1000, 500}}},
        .pictures = {crowded, roomy}};
    const std::vector<std::optional<Rect>> placed = PlaceLabels(labels, ground);
    ASSERT_TRUE(placed[0] && placed[1]);
    EXPECT_EQ(OverlapArea(*placed[0], *placed[1]), 0);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(NearestIsOwn(*placed[i], labels[i].subject, ground.pictures)) << i;
}

// A village's wide reward would lie over much of the camp beside it, which still lies farther from the words' middle
// than the village does: it moves aside to where it covers no other picture.
TEST(LabelPlacement, ALabelKeepsOffAnotherMarkersPictureWhereItHasAFreePlace)
{
    const Rect village{{-60, 0}, {60, 120}}, camp{{30, -100}, {150, 20}};
    const LabelRequest label{.size = {200, 35}, .subject = village, .preferred = {0, -17.5f}};
    const LabelGround ground{.view = {{-400, -400}, {400, 400}}, .pictures = {village, camp}};
    ASSERT_GT(ShareCovered(Rect{label.preferred - label.size * 0.5f, label.preferred + label.size * 0.5f}, camp),
              LabelSpacing{}.coverShare);
    const std::vector<std::optional<Rect>> placed = PlaceLabels({label}, ground);
    ASSERT_TRUE(placed[0]);
    EXPECT_LE(ShareCovered(*placed[0], camp), LabelSpacing{}.coverShare);
    EXPECT_TRUE(NearestIsOwn(*placed[0], village, ground.pictures));
}

// A label whose every place lies partly under the level's frame is not shown, while one below the frame is.
TEST(LabelPlacement, ALabelIsWhollyClearOfWhatLiesOverItOrNotShown)
{
    const std::vector<LabelRequest> labels{LabelUnder({100, 160}, {150, 34}), LabelUnder({400, 80}, {150, 34})};
    const Rect frame{{-1000, 100}, {1000, 1000}};
    const std::vector<std::optional<Rect>> placed =
        PlaceLabels(labels, {.view = {{0, 0}, {600, 1000}}, .above = {frame}});
    EXPECT_FALSE(placed[0]);
    EXPECT_TRUE(placed[1]);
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
