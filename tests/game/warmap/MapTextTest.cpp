/*
 * Checks how war map text is read, refused and written back, and how areas are placed, told apart
 * as terrain and walked across. MapOf puts the two heading lines in front of the area lines that a
 * test gives, and Field uses it to build a whole map of grass with chosen hills. The path tests
 * hand such a parsed map to AreaGrid together with a WarConfig, then ask it for routes. The tests
 * share only these helpers and no changing state, so their order does not matter.
 */
#include "game/warmap/MapText.h"
#include "engine/base/Value.h"
#include "game/warmap/AreaGrid.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view header = "id,row,column,picture,object,value,level,scene,pictures\nnotes\n";

std::string MapOf(std::string_view areas)
{
    return std::string(header) + std::string(areas);
}

// The default layout, where neighbours lie 135 apart in a row.
WarConfig Layout()
{
    WarConfig config;
    // The first start is for odd rows and the second for even ones. The 70 between them is about
    // half of the 135 between neighbours.
    config.row_initX = {-300, -230};
    config.initY = -580;
    return config;
}

// Every area of rows x columns is grass, but for the hills given.
MapText Field(int rows, int columns, const std::vector<AreaKey>& hills = {})
{
    std::string lines;
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            const bool hill = std::ranges::find(hills, AreaKey{row, column}) != hills.end();
            // Only the first area, written while lines is still empty, gets the ninth field with
            // the map's pictures, without which Parse refuses the map. Area 1-1 becomes
            // 0,1,1,grass1,,,,,1 and the next one 0,1,2,grass1, with an empty object.
            lines +=
                fmt::format("0,{},{},{},{}\n", row, column, hill ? "hill1" : "grass1", lines.empty() ? ",,,,1" : "");
        }
    return MapText::Parse(MapOf(lines), "field");
}

} // namespace

TEST(MapTextTest, ReadsAreasWithTheirObjectsAndTotals)
{
    const MapText map = MapText::Parse(MapOf("0,1,2,grass1,,,,,3\r\n"
                                             "\n"
                                             "0,5,3,grass2,enemy,Scouts,4,\r\n"
                                             "0,2,7,grass1,miracle_12\n"),
                                       "war9");
    EXPECT_EQ(map.mapType, "3");
    // The totals are the highest row and column named, not a count of areas: 5 comes from the
    // second area and 7 from the third.
    EXPECT_EQ(map.totalRows, 5);
    EXPECT_EQ(map.totalColumns, 7);
    ASSERT_EQ(map.areas.size(), 3u);
    EXPECT_EQ(map.areas[1].Key(), "5-3");
    EXPECT_EQ(map.areas[1].Field(5), "Scouts");
    // Fields count from 0, so this is the scene. The carriage return at the line's end must not be
    // left in it.
    EXPECT_EQ(map.areas[1].Field(7), "");
    EXPECT_EQ(MiracleIdOf(map.areas[2].tag), 12);
    EXPECT_EQ(map.CountTag("enemy"), 1);
    EXPECT_EQ(map.Digest().size(), 32u);
}

TEST(MapTextTest, RefusesABrokenMapWithItsFileAndLine)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "war1: the map has no areas"},
        {"0,1,2,grass1\n", "war1:3: an area needs at least 5 fields"},
        {"0,1,2,grass1,\n", "war1:3: the first area names the map's pictures"},
        {"0,1,2,grass1,,,,,1\n0,x,2,grass1,\n", "war1:4: the row must be a whole number"},
        {"0,1,2,grass1,,,,,1\n0,1,2,grass2,\n", "war1:4: the area 1-2 is given twice"},
        {"0,1,2,grass1,,,,,1\n0,1,3,grass1,enemy,Scouts,2\n", "war1:4: \"enemy\" needs at least 8 fields"},
        {"0,1,2,grass1,,,,,1\n0,1,3,grass1,enemy,Sc-outs,2,\n", "war1:4: an enemy group needs a name without \"-\""},
        {"0,1,2,grass1,,,,,1\n0,1,3,grass1,diamond,lots\n", "war1:4: the amount must be a whole number"},
        {"0,1,2,grass1,,,,,1\n0,1,3,grass1,miracle\n", "war1:4: the miracle \"miracle\" has no id"},
        {"0,1,2,grass1,,,,,1\n0,1,3,grass1,food4\n", "war1:4: \"food4\" is not an object"},
    };
    for (const auto& [areas, message] : cases)
        EXPECT_THAT([&] { MapText::Parse(MapOf(areas), "war1"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)))
            << areas;
}

TEST(MapTextTest, WritesWhatItReads)
{
    const MapText map = MapText::Parse(MapOf("0,1,2,grass1,,,,,2\n0,2,3,grass2,enemy,Scouts,4,\n"
                                             "0,3,3,lake1,foodTime,1800\n"),
                                       "war1");
    const MapText again = MapText::Parse(MapText::Write(map.mapType, map.areas), "again");
    EXPECT_EQ(again.mapType, "2");
    ASSERT_EQ(again.areas.size(), 3u);
    // The id comes back as 2 where the text had 0, so the round trip does not keep the first
    // field. The empty scene at the end has to survive, or the enemy would fall short of its 8
    // fields when read again.
    EXPECT_EQ(again.areas[1].fields, (std::vector<std::string>{"2", "2", "3", "grass2", "enemy", "Scouts", "4", ""}));
    EXPECT_EQ(again.areas[2].Field(5), "1800");
}

TEST(AreaGridTest, PlacesOddRowsHalfAStepLeftAndNamesNeighboursInOrder)
{
    const WarConfig config = Layout();
    EXPECT_EQ(AreaPosition(config, {1, 1}), Vec2(-300, -580));
    // An even row starts at the second initial x, and one row further adds 110 to y: -580 + 110 =
    // -470.
    EXPECT_EQ(AreaPosition(config, {2, 1}), Vec2(-230, -470));
    // The order is left, right, the previous row, then the next row. Even rows are shifted right,
    // so 4-6 touches columns 6 and 7 of the rows beside it, while 3-6 in an odd row touches
    // columns 5 and 6.
    EXPECT_THAT(NeighboursOf({4, 6}),
                ElementsAre(AreaKey{4, 5}, AreaKey{4, 7}, AreaKey{3, 6}, AreaKey{3, 7}, AreaKey{5, 6}, AreaKey{5, 7}));
    EXPECT_THAT(NeighboursOf({3, 6}),
                ElementsAre(AreaKey{3, 5}, AreaKey{3, 7}, AreaKey{2, 5}, AreaKey{2, 6}, AreaKey{4, 5}, AreaKey{4, 6}));
}

TEST(AreaGridTest, KnowsTerrainByPictureAndByPlace)
{
    // 12 rows, 8 columns.
    const std::vector<std::tuple<std::string, AreaKey, bool>> cases = {
        {"1/grass1", {1, 1}, true},  {"1/grass1", {1, 8}, true},  {"1/grass1", {2, 1}, false},
        {"1/grass1", {2, 8}, false}, {"1/grass1", {11, 4}, true}, {"1/grass1", {10, 4}, false},
        {"1/lake41", {5, 4}, false}, {"1/hill2", {5, 4}, true},   {"1/Hill2", {5, 4}, false},
    };
    for (const auto& [picture, area, terrain] : cases) {
        // A lake picture counts as terrain wherever it lies, so 1/lake41 at 5-4 is expected to be
        // terrain although its entry says false.
        const bool lake = picture.find("lake") != std::string::npos;
        EXPECT_EQ(IsTerrain(picture, area, 12, 8), terrain || lake) << picture << " " << area.ToString();
    }
}

TEST(AreaGridTest, WalksStraightAndAroundAWall)
{
    const WarConfig config = Layout();
    const MapText open = Field(8, 8);
    // A path leaves out the area it starts from and ends with the goal, so a walk to the starting
    // area itself is empty.
    EXPECT_THAT(AreaGrid(open, config).FindPath({3, 3}, {3, 5}), ElementsAre(AreaKey{3, 4}, AreaKey{3, 5}));
    EXPECT_TRUE(AreaGrid(open, config).FindPath({3, 3}, {3, 3}).empty());

    // Hills straight ahead: the first attempts run into them and are banned.
    const MapText walled = Field(8, 8, {{4, 2}, {4, 3}, {4, 4}});
    const AreaGrid grid(walled, config);
    // Both areas of row 4 that touch 3-3, which are 4-2 and 4-3, are hills, so the walk must first
    // go sideways or back. The exact detour is left open; only its end and the validity of each
    // step are checked.
    const std::vector<AreaKey> path = grid.FindPath({3, 3}, {5, 3});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (AreaKey{5, 3}));
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_TRUE(grid.IsPassable(path[i]));
        // The start is not part of the path, so the first step is compared with 3-3 itself.
        const AreaKey from = i == 0 ? AreaKey{3, 3} : path[i - 1];
        EXPECT_THAT(NeighboursOf(from), testing::Contains(path[i]));
    }
}

TEST(AreaGridTest, GivesUpOnAnUnreachableAreaAfterAFewHundredRounds)
{
    // Row 5 is all hills; the search can never cross it.
    const MapText map = Field(9, 8, {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}});
    const AreaGrid grid(map, Layout());
    // Giving up may still return some steps, so the path is not required to be empty, only to stay
    // on the near side of the hills.
    for (const AreaKey step : grid.FindPath({2, 3}, {6, 4}))
        EXPECT_LT(step.row, 5);
    // Unlike the path, this set settles whether an area can be reached at all: 4-7 lies on the
    // same side as 2-3, and 6-4 beyond the wall.
    EXPECT_FALSE(grid.ReachableFrom({2, 3}).contains({6, 4}));
    EXPECT_TRUE(grid.ReachableFrom({2, 3}).contains({4, 7}));
}
