/*
 * Builds small campaigns from drawn maps and checks that CheckCampaign accepts the sound ones and
 * refuses each broken one with a DataError naming the map, and often the line. A Drawing passes
 * through TextOf, which writes it as map text, and CampaignOf, which adds the mission order, the
 * enemy groups and the soldiers' facts. With changes single areas of the sound map, so that a case
 * breaks the rule it is meant for. The last test runs the same check on the shipped campaign, read
 * through ConfigManager.
 */
#include "game/warmap/CampaignCheck.h"

#include "engine/base/Value.h"
#include "game/GameTest.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// A map drawn row by row, the highest first: ^ hill, . grass, 1 2 3 carrots, M the level's miracle, W another
// miracle, D a doubling village, I iron; camps: a of spearmen, r of archers, s of shields from the second epoch at
// level 20, g of a kind without stats, n of no group, x of a name with "-", y on a scene with "-".
using Drawing = std::vector<std::string>;

// The last string is row 1, and rows take turns with five and four areas. The avatar starts on
// 1-2, the first camp is on 2-3 and the iron on 5-2. Area 5-3 is plain grass, which makes it the
// spot where many cases below put something wrong.
const Drawing firstLevel = {
    "^^^^^", "^^^^", "^I.M^", "3..D", "^.2.^", "..a1", "^...^",
};

// Gives the fields from the picture on. The number in the miracle's name comes from the caller,
// since it changes with the level. A symbol not listed, such as the dot, becomes empty grass.
std::string AreaLine(char symbol, int miracle)
{
    switch (symbol) {
    case '^': return "hill1,";
    case '1':
    case '2':
    case '3': return fmt::format("grass1,food{}", symbol);
    case 'M': return fmt::format("grass1,miracle_{}", miracle);
    case 'W': return "grass1,miracle_99";
    case 'D': return "grass1,foodDouble";
    case 'I': return "grass1,iron,300";
    case 'a': return "grass1,enemy,Spears,1,";
    case 'r': return "grass1,enemy,Bows,1,";
    case 's': return "grass1,enemy,Shields,20,";
    case 'g': return "grass1,enemy,Ghosts,1,";
    case 'n': return "grass1,enemy,Nobody,1,";
    case 'x': return "grass1,enemy,Sp-ears,1,";
    case 'y': return "grass1,enemy,Spears,1,gr-ass";
    // An object that the reader of map texts does not know, as carrots go from food1 to food3.
    case '?': return "grass1,food4";
    default: return "grass1,";
    }
}

std::string TextOf(const Drawing& drawing, int miracle)
{
    std::string text = "header\nnotes\n";
    // Counts down from the last string, so that row 1 is written first. The test comes before the
    // decrement because an unsigned index can't go below zero.
    for (size_t index = drawing.size(); index-- > 0;) {
        const int row = int(drawing.size() - index);
        for (size_t column = 0; column < drawing[index].size(); ++column) {
            // The first area names the map's pictures.
            const bool first = row == 1 && column == 0;
            // The pictures' folder is the ninth field. After an area such as "hill1," the four
            // more commas put the 1 there: 0,1,1,hill1,,,,,1. The bottom-left area must therefore
            // be one without a value of its own, or the 1 would land in a later field.
            text += fmt::format("0,{},{},{}{}\n", row, column + 1, AreaLine(drawing[index][column], miracle),
                                first ? ",,,,1" : "");
        }
    }
    return text;
}

// The soldiers stand side by side, one unit apart along x, all facing down the z axis.
BattleEnemyConfig GroupOf(SoldierType kind, int count = 3)
{
    BattleEnemyConfig group;
    for (int i = 0; i < count; ++i)
        group.soldiersInfo.push_back({kind, Vec3(float(i), 0, 12.5f), Vec3(0, 0, -1)});
    return group;
}

// The miracle of level N is 4 + N.
Campaign CampaignOf(const std::vector<Drawing>& levels)
{
    Campaign campaign;
    for (size_t level = 1; level <= levels.size(); ++level) {
        // Levels count from 1: the first is named war1 and holds miracle 5, the second war2 with
        // miracle 6. The order list grows in step with the maps.
        campaign.maps.push_back({fmt::format("war{}", level), TextOf(levels[level - 1], 4 + int(level))});
        campaign.miracleOrder.push_back(4 + int(level));
    }
    campaign.groups = {{"Spears", GroupOf(SoldierType::A1)},
                       {"Bows", GroupOf(SoldierType::A2)},
                       {"Shields", GroupOf(SoldierType::B1)},
                       {"Ghosts", GroupOf(SoldierType::BossBomb, 1)}};
    // Nothing is returned for a kind without stats, which is how the Ghosts group of BossBomb
    // comes to be refused. B1 begins at level 50, so the Shields camp of level 20 is too low.
    campaign.soldier = [](SoldierType kind) -> std::optional<SoldierFacts> {
        switch (kind) {
        case SoldierType::A1: return SoldierFacts{.epoch = 1, .firstLevel = 1, .melee = true};
        case SoldierType::A2: return SoldierFacts{.epoch = 1, .firstLevel = 1, .melee = false};
        case SoldierType::B1: return SoldierFacts{.epoch = 2, .firstLevel = 50, .melee = true};
        default: return std::nullopt;
        }
    };
    return campaign;
}

// Rows count from the bottom and columns from the left, both from 1. In the seven-row map 5-3 is
// drawing[7 - 5][2], the dot in "^I.M^". The drawing is a copy, so the shared map stays sound.
Drawing With(Drawing drawing, const std::vector<std::tuple<int, int, char>>& changes)
{
    for (const auto& [row, column, symbol] : changes)
        drawing[drawing.size() - size_t(row)][size_t(column - 1)] = symbol;
    return drawing;
}

} // namespace

TEST(CampaignCheckTest, PassesASoundCampaign)
{
    EXPECT_NO_THROW(CheckCampaign(CampaignOf({firstLevel, firstLevel})));
}

TEST(CampaignCheckTest, RefusesEachBrokenRuleWithItsFileAndLine)
{
    // The area on row r and column c of the 7 x 5 fixture is on line 2 + its place in the rows, counted from 1.
    const std::vector<std::tuple<std::string, Drawing, std::string>> cases = {
        {"unreadable", With(firstLevel, {{5, 3, '?'}}), "war1:23: \"food4\" is not an object"},
        {"a group with -", With(firstLevel, {{5, 3, 'x'}}), "war1:23: an enemy group needs a name without \"-\""},
        {"a scene with -", With(firstLevel, {{5, 3, 'y'}}), "war1:23: a battle scene's name holds no \"-\""},
        {"start on a hill", With(firstLevel, {{1, 2, '^'}}), "war1: the avatar's start 1-2 must be free and open"},
        {"start on a mine", With(firstLevel, {{1, 2, 'I'}}), "war1: the avatar's start 1-2 must be free and open"},
        {"no food3", With(firstLevel, {{4, 1, '.'}}), "war1: the map has no food3"},
        {"two food2", With(firstLevel, {{5, 3, '2'}}),
         "war1:23: a second food2: a map holds exactly one, and has one on 3-3"},
        {"no miracle", With(firstLevel, {{5, 4, '.'}}), "war1: the map has no miracle"},
        {"two miracles", With(firstLevel, {{5, 3, 'M'}}), "war1:24: a second miracle"},
        {"another miracle", With(firstLevel, {{5, 4, 'W'}}),
         "war1:24: level 1 holds miracle 5 of the mission order, not miracle_99"},
        {"no group", With(firstLevel, {{5, 3, 'n'}}), "war1:23: there is no enemy group \"Nobody\""},
        {"too low", With(firstLevel, {{5, 3, 's'}}),
         "war1:23: the enemy level 20 is below 50, where the stats of epoch 2 begin"},
        {"no stats", With(firstLevel, {{5, 3, 'g'}}),
         "war1:23: the group \"Ghosts\" fields BossBomb, which has no row"},
        {"1-3 taken", With(firstLevel, {{1, 3, 'I'}}), "war1: 1-3 must be free and open on the first level"},
        {"1-3 a hill", With(firstLevel, {{1, 3, '^'}}), "war1: 1-3 must be free and open on the first level"},
        {"no first camp", With(firstLevel, {{2, 3, '.'}}), "war1: 2-3 must be the first level's camp"},
        {"archers first", With(firstLevel, {{2, 3, 'r'}}),
         "war1:10: the first battle's group \"Bows\" must fight hand to hand"},
        {"walled in", With(firstLevel, {{4, 1, '^'}, {4, 2, '^'}, {4, 3, '^'}, {4, 4, '^'}, {3, 4, '3'}}),
         "war1:22: the avatar's way from 1-2 to the iron on 5-2 ends on"},
    };
    for (const auto& [what, drawing, message] : cases)
        EXPECT_THAT([&] { CheckCampaign(CampaignOf({drawing})); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)))
            << what;

    // A miracle of a level past the mission order's list.
    Campaign beyond = CampaignOf({firstLevel, firstLevel});
    beyond.miracleOrder.pop_back();
    EXPECT_THAT([&] { CheckCampaign(beyond); }, testing::ThrowsMessage<DataError>(HasSubstr(
                                                    "war2:24: the mission order names no miracle for level 2")));
}

TEST(CampaignCheckTest, FollowsTheAvatarsOwnSearchWhichMissesSomeAreas)
{
    // The iron lies behind a wall whose only gap is at the right; the search heads for the iron, runs into dead ends
    // below the wall and gives up, though the iron can be reached.
    const Drawing trapped = {
        "^^^^^^", "^^^^^", "^.I..^", "^^^^.", "^M..3^", ".....", "^.2..^", "..a1.", "^....^",
    };
    const Campaign campaign = CampaignOf({trapped});
    const MapText map = MapText::Parse(campaign.maps[0].text, "war1");
    const AreaGrid grid(map, campaign.layout);
    // Proves first that the iron can be reached, by way of the gap at 6-5. Without this the
    // refusal below could come from a map that is really closed.
    ASSERT_TRUE(grid.ReachableFrom({1, 2}).contains({7, 3}));
    EXPECT_THAT([&] { CheckCampaign(campaign); },
                testing::ThrowsMessage<DataError>(HasSubstr("war1:38: the avatar's way from 1-2 to the iron on 7-3")));
}

TEST(CampaignCheckTest, AllowsThirtyDoublingVillagesInAll)
{
    std::vector<Drawing> levels(30, firstLevel);
    EXPECT_NO_THROW(CheckCampaign(CampaignOf(levels)));
    levels.push_back(firstLevel);
    EXPECT_THAT([&] { CheckCampaign(CampaignOf(levels)); },
                testing::ThrowsMessage<DataError>(
                    HasSubstr("war31:20: the campaign holds more than 30 villages that double the income")));
}

using ShippedCampaignTest = GameTest;

TEST_F(ShippedCampaignTest, KeepsEveryRuleAndIsReadFromTheShippedFiles)
{
    Launch();
    // The tables must be loaded before the campaign is put together from them.
    ConfigManager::Instance().LoadData();
    const Campaign shipped = ShippedCampaign();
    EXPECT_EQ(shipped.maps.size(), size_t(Config::Get().openWarLevel));
    EXPECT_TRUE(shipped.groups.contains("Outpost"));
    EXPECT_NO_THROW(CheckCampaign(shipped));

    // Replaces one shipped map after the sound check has passed. The new campaign must then be
    // refused, which shows that the files are read again. This map has no carrots at all, and the
    // first missing one is named.
    content.Write("tables/Config/War/war3.txt", "header\nnotes\n0,1,2,grass1,,,,,1\n0,1,3,grass1,\n0,3,3,hill1,\n");
    EXPECT_THAT([] { CheckCampaign(ShippedCampaign()); },
                testing::ThrowsMessage<DataError>(HasSubstr("Config/War/war3: the map has no food1")));
}
