/*
 * Pictures the army page for a player with a budget of 36, then for one in epoch 4 with seasoned
 * soldiers, along with the evolve, artillery and archer views.
 */
#include "gallery/Tour.h"
#include "game/data/MilitaryData.h"
#include "game/data/PlayerData.h"

TOUR(Army)
{
    const auto visit = [&](std::string_view target, const std::string& screen) {
        tour.Tap(target);
        // Gives the page time to settle before it is checked.
        tour.Wait(0.6);
        tour.Show(screen);
    };
    tour.options.overrides.push_back("unlockAll=true");
    tour.Prepare([] { PlayerData::Get().budget = 36; });
    visit("Bar_Military", "army");

    tour.Prepare([] {
        PlayerData::Get().epoch = 4;
        MilitaryData& army = MilitaryData::Get();
        // Type 1 is left an epoch behind the player's 4, while types 2 and 4 keep up with it.
        army.soldierTypeEpochDict["1"] = 3;
        army.soldierTypeEpochDict["2"] = army.soldierTypeEpochDict["4"] = 4;
        army.soldierLevelDict["C11"] = army.soldierLevelDict["C12"] = 150;
        army.soldierLevelDict["D41"] = army.soldierLevelDict["D42"] = 187;
    });
    visit("Bar_Military", "army-veterans");
    visit("evolve_btn", "army-evolve");
    tour.Tap("soldierEvolvePage/confirm_btn");
    visit("type4_btn", "army-artillery");
    visit("type2_btn", "army-archers");
}
