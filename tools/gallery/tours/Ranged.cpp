#include "driver/Battles.h"
#include "gallery/Tour.h"

// The shooters, the mounted archers and the machines against the wild tribes, who have shooters of their own.
TOUR(Ranged)
{
    const std::vector<ArmyRank> army = {{"C21", 3}, {"D21", 3}, {"C22", 3}, {"D22", 3}, {"C32", 2}, {"D32", 2},
                                        {"B4", 1},  {"C41", 1}, {"C42", 1}, {"D41", 1}, {"D42", 2}};
    for (const std::string group : {"Wildwood", "Tusks"}) {
        BeginBattle(tour, army, group, 60);
        tour.Wait(2.5);
        tour.Show("ranged-" + group + "-shooting");
        tour.Tap("Skill2");
        tour.Tap("Skill3");
        tour.Wait(1.5);
        tour.Show("ranged-" + group + "-volleys");
        tour.Wait(3);
        tour.Show("ranged-" + group + "-later");
        LeaveBattle(tour);
    }
}
