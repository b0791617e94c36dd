#include "driver/Battles.h"
#include "gallery/Tour.h"
#include "game/data/WarData.h"

TOUR(Results)
{
    tour.Prepare([] { WarData::Get().curWarLevel = 3; });
    BeginBattle(tour, {{"A1", 8}, {"A2", 5}}, "Scouts");
    tour.Wait(3);
    tour.Show("battle-clash");
    tour.WaitFor("claim_btn1", 120);
    tour.Show("battle-won");
    tour.Tap("claim_btn2");
    AwaitMainScreen(tour);

    BeginBattle(tour, {{"A1", 1}}, "Warband");
    tour.WaitFor("continue_btn_lose", 120);
    tour.Show("battle-lost");
}
