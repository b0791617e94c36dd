/*
 * Fights one battle per terrain, pictured before and after a tap on Skill1, and waits for the main
 * screen before beginning the next.
 */
#include "driver/Battles.h"
#include "gallery/Tour.h"

TOUR(Terrains)
{
    for (const auto& [terrain, group] :
         {std::pair{"plain", "Warband"}, {"narrow", "Pass"}, {"forest", "Ambush"}, {"river", "Ferrymen"}}) {
        BeginBattle(tour, {{"A1", 10}, {"A2", 8}}, group);
        tour.Wait(3.3);
        tour.Show(std::string("battle-") + terrain);
        tour.Tap("Skill1");
        tour.Wait(0.3);
        tour.Show(std::string("battle-aiming-") + terrain);
        tour.Tap("backButton");
        AwaitMainScreen(tour);
    }
}
