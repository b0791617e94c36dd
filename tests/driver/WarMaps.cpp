/*
 * Picks a place for the avatar from a war map's text, and rewrites the player and war records for
 * a level.
 */
#include "driver/WarMaps.h"

#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"

namespace {

bool IsLabelled(const MapArea& area)
{
    return area.tag == "enemy" || area.tag.starts_with("food") || IsMiracleTag(area.tag);
}

} // namespace

std::string AmongTheHighest(const MapText& map)
{
    const AreaGrid grid(map, WarConfig());
    const MapArea* highest = nullptr;
    // The strict comparison keeps the first area listed when several share the highest row.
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

void StartLevel(int level)
{
    // Four levels make an epoch: level 4 gives 1 and level 5 gives 2.
    PlayerData::Get().epoch = (level - 1) / 4 + 1;
    WarData& war = WarData::Get();
    war.curWarLevel = level;
    war.ClearSaveData();
    war.warConfigMD5 = MapText::Load(level).Digest();
    war.isCompletedInit = false;
}

void UncoverLevel(int level, const std::string& area)
{
    // Comes first, since it clears the saved war data before the lines below write to it.
    StartLevel(level);
    WarData& war = WarData::Get();
    war.curArea = area;
    for (const MapArea& each : MapText::Load(level).areas)
        war.areaShowDict[each.Key()] = true;
}
