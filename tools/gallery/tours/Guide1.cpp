#include "driver/Guides.h"
#include "gallery/Tour.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuidePanel.h"

namespace {

// Starts with the tutorial on, from a save that `prepare` makes.
void StartTutorial(Tour& tour, const Action& prepare)
{
    std::erase(tour.options.overrides, "useGuide=false");
    tour.Prepare(prepare);
}

void ShowWhenAsked(Tour& tour, const std::string& screen)
{
    tour.WaitUntil(GuideAsks);
    tour.Wait(1.2);
    tour.Show(screen);
}

} // namespace

TOUR(Guide1)
{
    StartTutorial(tour, [] { GameManager::Instance().curPower = 1e6; });
    ShowWhenAsked(tour, "guide1-welcome");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide1-population");
    for (int press = 0; press < 4; ++press)
        FollowGuide(tour);
    ShowWhenAsked(tour, "guide1-farming");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide1-closing");
}
