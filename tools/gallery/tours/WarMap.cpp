#include "gallery/Tour.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarManager.h"

namespace {

void AwaitMap(Tour& tour)
{
    tour.WaitUntil([] { return WarManager::Instance().IsBuilt(); });
    tour.Wait(0.8);
}

// Objects whose markers carry words: the camps' levels, the villages' rewards, the miracles' names and the carrots'
// countdowns.
bool IsLabelled(const MapArea& area)
{
    return area.tag == "enemy" || area.tag.starts_with("food") || IsMiracleTag(area.tag);
}

// An empty area that can be entered beside the highest labelled object, where the avatar stands among the most words
// and farthest from where the map opens.
std::string AmongTheHighest(const MapText& map)
{
    const AreaGrid grid(map, WarConfig());
    const MapArea* highest = nullptr;
    for (const MapArea& area : map.areas)
        if (IsLabelled(area) && (!highest || area.row > highest->row))
            highest = &area;
    if (highest)
        for (const AreaKey next : NeighboursOf({highest->row, highest->column}))
            if (const MapArea* beside = map.Find(next.row, next.column);
                beside && beside->tag.empty() && grid.IsPassable(next))
                return next.ToString();
    return "1-2";
}

// A level at its start, every object of its map still there and every area uncovered, with the avatar on `area`.
void Uncovered(Tour& tour, int level, const std::string& area)
{
    tour.Prepare([level, area] {
        PlayerData::Get().epoch = (level - 1) / 4 + 1;
        WarData& war = WarData::Get();
        war.curWarLevel = level;
        const MapText map = MapText::Load(level);
        war.ClearSaveData();
        war.warConfigMD5 = map.Digest();
        war.isCompletedInit = false;
        war.curArea = area;
        for (const MapArea& each : map.areas)
            war.areaShowDict[each.Key()] = true;
    });
    tour.Tap("Bar_War");
    AwaitMap(tour);
}

} // namespace

TOUR(WarMap)
{
    tour.options.overrides.push_back("unlockAll=true");
    tour.Restart();
    tour.Tap("Bar_War");
    AwaitMap(tour);
    tour.Show("war-first-sight");
    tour.Tap("infoFrame_btn");
    tour.Wait(0.8);
    tour.Show("war-folded");
    tour.Tap("map_content/1-3/ClickArea");
    tour.Wait(0.2);
    tour.Show("war-walking");

    // Every map with all its words showing: where it opens, and with the avatar among the highest of them.
    for (int level = 1; level <= 16; ++level) {
        Uncovered(tour, level, "1-2");
        tour.Show(fmt::format("war-map-{}", level));
        Uncovered(tour, level, AmongTheHighest(MapText::Load(level)));
        tour.Show(fmt::format("war-map-{}-high", level));
    }
}
