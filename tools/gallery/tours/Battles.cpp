// The largest army of each epoch against the largest group of that epoch, on each terrain: as it forms up, as the
// camera first frames the charge, in the thick of the fight and near its end.

#include "driver/Battles.h"
#include "gallery/Tour.h"

TOUR(Battles)
{
    for (const FullBattle& battle : FullBattles()) {
        const std::string name = "full-epoch" + std::to_string(battle.epoch) + "-" + battle.terrain;
        tour.Prepare([&] { GrowArmy(battle); });
        EnterBattle(tour, battle.enemyGroup, battle.level);
        DrawArmy(battle.army);
        tour.Wait(0.2);
        tour.Show(name + "-formation");
        tour.Tap("beginBattle_btn");
        tour.Wait(1.5);
        tour.Show(name + "-opening");
        tour.Wait(2.5);
        tour.Show(name + "-fighting");
        tour.WaitUntil(IsNearTheEnd, 120);
        tour.Show(name + "-ending");
        LeaveBattle(tour);
    }
}
