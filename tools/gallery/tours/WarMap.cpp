#include "driver/WarMaps.h"
#include "gallery/Tour.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarManager.h"

namespace {

void AwaitMap(Tour& tour)
{
    tour.WaitUntil([] { return WarManager::Instance().IsBuilt(); });
    tour.Wait(0.8);
}

// A level at its start, every object of its map still there and every area uncovered, with the avatar on `area`.
void Uncovered(Tour& tour, int level, const std::string& area)
{
    tour.Prepare([level, area] { UncoverLevel(level, area); });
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

    // Every map as a player first opens it, under its clouds; then with all its words showing: where it opens, and with
    // the avatar among the highest of them.
    for (int level = 1; level <= 16; ++level) {
        tour.Prepare([level] { StartLevel(level); });
        tour.Tap("Bar_War");
        AwaitMap(tour);
        tour.Show(fmt::format("war-map-{}-start", level));
        Uncovered(tour, level, "1-2");
        tour.Show(fmt::format("war-map-{}", level));
        Uncovered(tour, level, AmongTheHighest(MapText::Load(level)));
        tour.Show(fmt::format("war-map-{}-high", level));
    }
}
