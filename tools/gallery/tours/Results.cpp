/*
 * Fights one battle to a win and one to a loss, and pictures the formation screen before a fight.
 * AwaitMainScreen comes between battles, since the next one is entered from there.
 */
#include "driver/Battles.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "gallery/Tour.h"
#include "game/data/Records.h"

TOUR(Results)
{
    tour.Prepare([] { WarData::Get().curWarLevel = 3; });
    BeginBattle(tour, {{"A1", 8}, {"A2", 5}}, "Scouts");
    tour.Wait(3);
    tour.Show("battle-clash");
    tour.WaitFor("claim_btn1", 120);
    tour.Wait(0.6);
    tour.Show("battle-won");
    tour.Tap("claim_btn2");
    AwaitMainScreen(tour);

    EnterBattle(tour, "Ferrymen");
    tour.Tap("UseLast");
    tour.Wait(0.5);
    tour.Show("formation-last");
    tour.Tap("quit_btn");
    AwaitMainScreen(tour);

    BeginBattle(tour, {{"A1", 1}}, "Warband");
    tour.WaitFor("continue_btn_lose", 120);
    tour.Show("battle-lost");
}

TOUR(Formation)
{
    EnterBattle(tour, "Ferrymen");
    const Rect strip = Canvas::ScreenRect(*Node::FindActive("ui_drawline"));
    // Drag counts y from the opposite edge to ScreenRect, so it is flipped: at a height of 1080, a
    // center at 200 becomes 880.
    const float y = float(tour.options.size.y) - strip.Center().y;
    tour.Drag({{strip.min.x + 60, y}, {strip.max.x - 60, y}});
    tour.Wait(0.5);
    tour.Show("formation");

    tour.Prepare([] {
        PlayerData::Get().epoch = 4;
        // Bound by reference, so the assignment changes the record itself.
        for (auto& [type, epoch] : MilitaryData::Get().soldierTypeEpochDict)
            epoch = 4;
    });
    EnterBattle(tour, "Ferrymen");
    tour.Tap("soldierItem_btn[3]");
    tour.Wait(0.5);
    tour.Show("formation-kinds");
}
