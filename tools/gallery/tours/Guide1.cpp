/*
 * Plays the first guide from a save with 1e6 power, picturing four of its prompts and following
 * the steps between them.
 */
#include "gallery/tours/GuideTour.h"
#include "game/economy/GameManager.h"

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
