/*
 * Checks a campaign's maps, enemy groups and mission order against one another, and throws a
 * DataError at the first problem. ShippedCampaign gathers the data from the game's resources and
 * managers. CheckCampaign parses each map and hands it to CheckMap, whose order matters: later
 * checks rely on what earlier ones have proved, such as that each camp's soldiers have facts.
 */
#include "game/warmap/CampaignCheck.h"

#include "engine/base/Resources.h"
#include "engine/base/Value.h"
#include "engine/scene/Templates.h"
#include "game/core/AssetsManager.h"
#include "game/data/Config.h"
#include "game/military/MilitaryManager.h"
#include "game/progression/MainMissionManager.h"
#include "game/units/BaseSoldier.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// The first camp, 2-3, does not touch the start, 1-2, but it does touch 1-3, which lies beside the
// start.
const AreaKey start{1, 2}, firstCamp{2, 3}, besideStart{1, 3};

[[noreturn]] void Fail(const std::string& file, std::string_view what)
{
    throw DataError(fmt::format("{}: {}", file, what));
}

[[noreturn]] void Fail(const std::string& file, const MapArea& area, std::string_view what)
{
    throw DataError(fmt::format("{}:{}: {}", file, area.line + 1, what));
}

const MapArea* AreaAt(const MapText& map, AreaKey key)
{
    return map.Find(key.row, key.column);
}

bool IsFree(const MapText& map, const AreaGrid& grid, AreaKey key)
{
    const MapArea* area = AreaAt(map, key);
    // Free means that the map lists the area, gives it no tag and lets the avatar enter it.
    return area && area->tag.empty() && grid.IsPassable(key);
}

// Remembers the first match, so that a second one fails at its own line and can name the first. No
// match fails for the file as a whole.
void CheckOnce(const std::string& file, const MapText& map, std::string_view what,
               const std::function<bool(const MapArea&)>& is)
{
    const MapArea* first = nullptr;
    for (const MapArea& area : map.areas) {
        if (!is(area))
            continue;
        if (first)
            Fail(file, area,
                 fmt::format("a second {}: a map holds exactly one, and has one on {}", what, first->Key()));
        first = &area;
    }
    if (!first)
        Fail(file, fmt::format("the map has no {}", what));
}

// Field 5 of a camp names its group. The result refers into the campaign's own table, so it must
// not outlive the campaign.
const BattleEnemyConfig& GroupOf(const Campaign& campaign, const std::string& file, const MapArea& camp)
{
    const auto group = campaign.groups.find(camp.Field(5));
    if (group == campaign.groups.end())
        Fail(file, camp, fmt::format("there is no enemy group \"{}\"", camp.Field(5)));
    return group->second;
}

void CheckCamp(const Campaign& campaign, const std::string& file, const MapArea& camp)
{
    const BattleEnemyConfig& group = GroupOf(campaign, file, camp);
    // A level that is not a number counts as 0, and fails below for a soldier whose stats begin
    // higher.
    const int level = ParseNumber<int>(Trim(camp.Field(6))).value_or(0);
    for (const BattleEnemyConfig::SoldierInfo& info : group.soldiersInfo) {
        const std::optional<SoldierFacts> soldier = campaign.soldier(info.soldierType);
        if (!soldier)
            Fail(file, camp,
                 fmt::format("the group \"{}\" fields {}, which has no row in the soldier table", camp.Field(5),
                             NameOf(info.soldierType)));
        if (level < soldier->firstLevel)
            Fail(file, camp,
                 fmt::format("the enemy level {} is below {}, where the stats of epoch {} begin, and \"{}\" fields {}",
                             level, soldier->firstLevel, soldier->epoch, camp.Field(5), NameOf(info.soldierType)));
    }
}

void CheckFirstLevel(const Campaign& campaign, const std::string& file, const MapText& map, const AreaGrid& grid)
{
    if (!IsFree(map, grid, besideStart))
        Fail(file, fmt::format("{} must be free and open on the first level", besideStart.ToString()));
    const MapArea* camp = AreaAt(map, firstCamp);
    if (!camp || camp->tag != "enemy")
        Fail(file,
             fmt::format("{} must be the first level's camp, where the first battle is fought", firstCamp.ToString()));
    // The facts can be read without a test, because CheckMap has already run CheckCamp on the
    // camps, and that fails for a soldier without them.
    for (const BattleEnemyConfig::SoldierInfo& info : GroupOf(campaign, file, *camp).soldiersInfo)
        if (!campaign.soldier(info.soldierType)->melee)
            Fail(file, *camp,
                 fmt::format("the first battle's group \"{}\" must fight hand to hand, but fields {}", camp->Field(5),
                             NameOf(info.soldierType)));
}

void CheckWays(const std::string& file, const MapText& map, const AreaGrid& grid)
{
    // The start is known to have no tag by now, so no target equals it. FindPath would answer that
    // case with an empty path, which counts as a failure here.
    for (const MapArea& area : map.areas) {
        if (area.tag.empty())
            continue;
        const AreaKey target{area.row, area.column};
        // This is the avatar's own search and not ReachableFrom, since an area can be connected
        // and still be missed by the greedy walk.
        const std::vector<AreaKey> path = grid.FindPath(start, target);
        if (path.empty() || path.back() != target)
            Fail(file, area,
                 fmt::format("the avatar's way from {} to the {} on {} ends on {}", start.ToString(), area.tag,
                             area.Key(), path.empty() ? start.ToString() : path.back().ToString()));
    }
}

void CheckMap(const Campaign& campaign, int level, const std::string& file, const MapText& map)
{
    const AreaGrid grid(map, campaign.layout);
    if (!IsFree(map, grid, start))
        Fail(file, fmt::format("the avatar's start {} must be free and open", start.ToString()));
    for (const std::string_view carrots : {"food1", "food2", "food3"})
        CheckOnce(file, map, carrots, [carrots](const MapArea& area) { return area.tag == carrots; });
    CheckOnce(file, map, "miracle", [](const MapArea& area) { return IsMiracleTag(area.tag); });

    // CheckOnce has just proved that there is exactly one, so the iterator can be dereferenced.
    const auto miracle = std::ranges::find_if(map.areas, [](const MapArea& area) { return IsMiracleTag(area.tag); });
    if (level > int(campaign.miracleOrder.size()))
        Fail(file, *miracle, fmt::format("the mission order names no miracle for level {}", level));
    // Levels count from 1 and the order from 0, so level 3 reads entry 2. The size test above
    // keeps this in range.
    const int due = campaign.miracleOrder[size_t(level - 1)];
    if (MiracleIdOf(miracle->tag) != due)
        Fail(file, *miracle,
             fmt::format("level {} holds miracle {} of the mission order, not {}", level, due, miracle->tag));

    for (const MapArea& area : map.areas)
        if (area.tag == "enemy")
            CheckCamp(campaign, file, area);
    if (level == 1)
        CheckFirstLevel(campaign, file, map, grid);
    CheckWays(file, map, grid);
}

} // namespace

void CheckCampaign(const Campaign& campaign)
{
    // Runs on across the maps, because the limit holds for the campaign as a whole.
    int doublings = 0;
    for (size_t index = 0; index < campaign.maps.size(); ++index) {
        const auto& [file, text] = campaign.maps[index];
        const MapText map = MapText::Parse(text, file);
        // The place in the list gives the level, so the maps must be in level order: index 0 is
        // level 1.
        CheckMap(campaign, int(index) + 1, file, map);
        for (const MapArea& area : map.areas)
            if (area.tag == "foodDouble" && ++doublings > mostDoublingVillages)
                Fail(file, area,
                     fmt::format("the campaign holds more than {} villages that double the income",
                                 mostDoublingVillages));
    }
}

// Loads the maps of levels 1 to openWarLevel in that order, and a gap among them fails at once. As
// a side effect it initialises MainMissionManager and has MilitaryManager read its tables.
Campaign ShippedCampaign()
{
    Campaign campaign;
    for (int level = 1; level <= Config::Get().openWarLevel; ++level) {
        const std::string file = MapText::PathOf(level);
        std::optional<std::string> text = Resources::ReadText(file);
        if (!text)
            Fail(file, "there is no such map");
        campaign.maps.push_back({file, std::move(*text)});
    }
    const std::string_view folder = AssetsManager::EnemyConfigRootPath;
    for (const std::string& path : Resources::List(folder, ".yaml")) {
        // The folder is cut off, because a camp names its group by the rest of the path.
        const std::string name = path.substr(folder.size());
        campaign.groups.emplace(name, *AssetsManager::FindBattleEnemy(name));
    }

    MainMissionManager::Instance().Init();
    campaign.miracleOrder = MainMissionManager::Instance().miracleId;
    MilitaryManager::Instance().ReadTables();
    // It captures nothing and looks into the manager's tables at each call, so they must have been
    // read before the checks run.
    campaign.soldier = [](SoldierType kind) -> std::optional<SoldierFacts> {
        const EachSoldierConfig_CSV* row = MilitaryManager::Instance().soldierConfigDict.Find(NameOf(kind));
        const Node* prototype =
            Templates::Prototype(fmt::format("Prefabs/Soldiers/{}/{}", NameOf(SoldierAssetType::Enemy), NameOf(kind)));
        const BaseSoldier* soldier = prototype ? prototype->Peek<BaseSoldier>() : nullptr;
        // Both the table row and a unit on the enemy template are needed, so a kind that lacks
        // either has no facts.
        if (!row || !soldier)
            return std::nullopt;
        const SoldierGroupType family = soldier->soldierGroupType;
        return SoldierFacts{.epoch = row->epoch,
                            .firstLevel = MilitaryManager::FirstLevelOfEpoch(row->epoch),
                            .melee = family == SoldierGroupType::Near || family == SoldierGroupType::Mount};
    };
    Resources::Load(campaign.layout, "Config/War/WarConfig");
    return campaign;
}
