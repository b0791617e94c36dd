#include "gallery/Tour.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarManager.h"

namespace {

void AwaitMap(Tour& tour)
{
    tour.WaitUntil([] { return WarManager::Instance().IsBuilt(); });
    tour.Wait(0.8);
}

// A level of each epoch, with its lower rows already explored.
void Explored(Tour& tour, int level)
{
    tour.Prepare([level] {
        PlayerData::Get().epoch = (level - 1) / 4 + 1;
        WarData& war = WarData::Get();
        war.curWarLevel = level;
        const MapText map = MapText::Load(level);
        war.ClearSaveData();
        war.warConfigMD5 = map.Digest();
        war.isCompletedInit = false;
        for (const MapArea& area : map.areas)
            war.areaShowDict[area.Key()] = area.row <= 7;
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

    for (const int level : {5, 9, 13}) {
        Explored(tour, level);
        tour.Show(fmt::format("war-level-{}", level));
    }
}
