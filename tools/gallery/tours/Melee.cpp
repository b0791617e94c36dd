#include "driver/Battles.h"
#include "gallery/Tour.h"

// The melee kinds and the riders against the wild tribes and their beasts.
TOUR(Melee)
{
    const std::vector<ArmyRank> army = {{"B1", 5},  {"C11", 5}, {"C12", 4}, {"D11", 3},
                                        {"D12", 3}, {"B3", 3},  {"D31", 3}};
    for (const std::string group : {"Wildwood", "Tusks"}) {
        BeginBattle(tour, army, group, 60);
        tour.Wait(1);
        tour.Show("melee-" + group + "-facing");
        tour.Wait(2.5);
        tour.Tap("Skill1");
        tour.Tap("Skill3");
        tour.Wait(0.8);
        tour.Show("melee-" + group + "-fighting");
        LeaveBattle(tour);
    }
}
