/*
 * Pictures three prompts of the second guide, following the steps between them in order.
 */
#include "gallery/tours/GuideTour.h"

TOUR(Guide2)
{
    StartTutorial(tour, [] { DueFor(GuideType::Guide2, 3); });
    ShowWhenAsked(tour, "guide2-research");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide2-first-row");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide2-closing");
}
