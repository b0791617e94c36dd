#include "gallery/tours/GuideTour.h"
#include "game/data/GuideData.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"

TOUR(Guide5789)
{
    StartTutorial(tour, [] { DueFor(GuideType::Guide5, 5); });
    ShowWhenAsked(tour, "guide5-upgrade-mode");

    tour.Prepare([] { DueFor(GuideType::Guide7, 7); });
    ShowWhenAsked(tour, "guide7-epoch");
    FollowGuide(tour);
    // The ring stays from the epoch button, so wait for the list's hint itself.
    tour.WaitUntil([] { return OpenGuide() && OpenGuide()->CanSkip(); });
    ShowWhenAsked(tour, "guide7-missions");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide7-close");

    tour.Prepare([] { DueFor(GuideType::Guide8, 8); });
    ShowWhenAsked(tour, "guide8-double-income");

    tour.Prepare([] { DueFor(GuideType::Guide9, 10); });
    ShowWhenAsked(tour, "guide9-research");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide9-revolution-tab");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide9-begin");

    // Reached while the research view shows its history.
    tour.Prepare([] {
        DueFor(GuideType::Guide9, 10);
        // Not yet earned, so that the guide waits while the research view is opened.
        std::erase(GuideData::Get().conditionList, NameOf(GuideCondition::ReachRevolutionCondition));
        GameManager::Instance().totalPower = 0;
    });
    tour.Tap("Bar_Research");
    tour.Tap("BarIndustry");
    GameManager::Instance().totalPower = 1e12;
    GuideManager::Instance().ReachCondition(GuideCondition::ReachRevolutionCondition);
    ShowWhenAsked(tour, "guide9-from-history");
}
