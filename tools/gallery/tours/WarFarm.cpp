/*
 * Follows a farm on the war map through harvest, countdown, watering and waiting, then shows the
 * lucky and farm panels. The level comes from FarmMap, written to a temporary content folder
 * before the restart.
 */
#include "gallery/Tour.h"
#include "game/data/Records.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_FoodPopups.h"
#include "support/TempFolder.h"

namespace {

// A small level of its own: carrots beside the start "1-2", a mine further up, grass all round.
std::string FarmMap()
{
    std::string text = "id,row,column,picture,object,value,level,scene,pictures\nnotes\n";
    // The mine's text holds a comma, so it fills both the object and the value column.
    const std::map<std::pair<int, int>, std::string_view> objects{
        {{1, 3}, "food1"}, {{2, 3}, "food2"}, {{2, 2}, "food3"}, {{5, 3}, "diamond,20"}};
    int id = 0;
    // Odd rows have six areas and even rows five, which makes 5 * 6 + 4 * 5 = 50.
    for (int row = 1; row <= 9; ++row)
        for (int column = 1; column <= (row % 2 == 1 ? 6 : 5); ++column) {
            const auto object = objects.find({row, column});
            ++id;
            // Area 1 becomes "1,1,1,grass3,,,,,1": the extra commas skip value, level and scene to
            // put 1 under pictures.
            text += fmt::format("{},{},{},grass{},{}{}\n", id, row, column, 1 + (row + column) % 4,
                                object == objects.end() ? "" : object->second, id == 1 ? ",,,,1" : "");
        }
    return text;
}

void WalkTo(Tour& tour, std::string_view area)
{
    tour.Tap(fmt::format("map_content/{}/ClickArea", area));
    tour.Wait(2);
}

} // namespace

TOUR(WarFarm)
{
    // A local that outlives every step below, as the tour's content path points into it.
    const TempFolder content;
    content.Write("tables/Config/War/war1.txt", FarmMap());
    tour.options.content = content.Path();
    tour.options.overrides.insert(tour.options.overrides.end(), {"unlockAll=true", "offlineMinTime=99999999"});
    tour.Restart();
    tour.Prepare([] { PlayerData::Get().diamond = 100; });
    tour.Tap("Bar_War");
    tour.WaitUntil([] { return WarManager::Instance().finishInit; });
    tour.Wait(1);

    WalkTo(tour, "1-3");
    tour.Show("war-harvest");
    tour.Tap("FoodPopups/close_btn");
    tour.Wait(0.5);
    // The avatar stands below and beside the carrot that counts down.
    tour.Show("war-countdown");

    // An hour passes before the second field is visited.
    tour.Away(3600);
    WalkTo(tour, "2-3");
    tour.Show("war-watering");
    tour.Tap("FoodPourPopups/close_btn");
    // The third waits for the second to ripen.
    WalkTo(tour, "2-2");
    tour.Show("war-waiting");
    tour.Tap("FoodPourPopups/close_btn");

    WarManager& war = WarManager::Instance();
    war.luckyPopups->Get<UI_LuckyPopups>()->Refresh(1800, 5400, "37");
    war.luckyPopups->SetActive(true);
    tour.Wait(0.5);
    tour.Show("war-lucky");
    tour.Tap("LuckyPopups/close_btn");

    tour.Tap("farm_btn");
    tour.Wait(0.5);
    tour.Show("war-farm");
}
