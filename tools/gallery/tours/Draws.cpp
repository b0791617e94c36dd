/*
 * Draws giants by the handful and then singly, picturing the stages of both. The waits are tuned
 * to the animations, so a change in their timing can make a picture miss its moment.
 */
#include "gallery/Tour.h"
#include "game/data/CardData.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"

namespace {

// Relies on a turned card no longer showing its back, which ends the loop. A card may open the
// detail panel, which has to be closed before the next one is tapped.
void TurnAll(Tour& tour)
{
    while (Shows("AllCard/cardBack")) {
        tour.Tap("AllCard/cardBack");
        tour.Wait(1.4);
        if (Shows("UI_CardDetail"))
            tour.Tap("UI_CardDetail/close_btn");
    }
}

} // namespace

TOUR(Draws)
{
    tour.options.overrides.push_back("unlockAll=true");
    tour.Prepare([] {
        PlayerData::Get().diamond = 640;
        CardData::Get().multDrawCounter = ConfigManager::Instance().cardConfig.multDrawCount - 1;
        // Giants 1 to 11 are owned beforehand, so drawing one of them gives a duplicate.
        for (int id = 1; id <= 11; ++id)
            CardData::Get().GainGiant(std::to_string(id), 1);
    });
    tour.Tap("UI_Main/giant_btn");
    tour.Wait(3);
    tour.Show("draw-offers");
    tour.Tap("multDraw_btn");
    tour.Wait(1.2);
    tour.Show("draw-summoning");
    tour.Wait(1);
    tour.Show("draw-burst");
    tour.Wait(1);
    tour.Show("draw-dealt");
    TurnAll(tour);
    tour.Tap("finish_btn");
    tour.Wait(0.5);
    tour.Show("draw-reminder");
    tour.Tap("Confirm_btn");
    // One of the giants spares the player the next advert.
    PlayerData::Get().isAdFree = false;
    tour.Tap("reDraw_btn");
    tour.WatchAdvert();
    tour.Wait(3.2);
    TurnAll(tour);
    tour.Wait(0.3);
    tour.Show("draw-results");
    tour.Tap("finish_btn");
    tour.WaitFor("singleDraw_btn");

    CardData::Get().singleDrawCounter = ConfigManager::Instance().cardConfig.singleDrawCount;
    // Taken out of both the list and the stars, so that these four count as new if drawn again.
    for (const char* id : {"12", "38", "39", "40"}) {
        std::erase(CardData::Get().giant, id);
        CardData::Get().giantStar.erase(id);
    }
    PlayerData::Get().isAdFree = false;
    tour.Tap("singleDraw_btn");
    tour.WatchAdvert();
    tour.Wait(1);
    tour.Tap("AllCard/cardBack");
    // Catches the card as it turns; a second later the detail panel is up.
    tour.Wait(0.85);
    tour.Show("draw-sssr");
    tour.Wait(1);
    tour.Show("draw-new-giant");
    tour.Tap("UI_CardDetail/close_btn");
    tour.Wait(2);
    tour.Show("draw-single");
}
