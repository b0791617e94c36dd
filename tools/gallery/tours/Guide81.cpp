/*
 * Walks through fourteen prompts of one guide about giants, with a picture of each. Follow answers
 * the prompt just pictured and closes the card popup if it came up, then ShowWhenAsked waits for
 * the next prompt.
 */
#include "driver/Guides.h"
#include "driver/ScreenReading.h"
#include "gallery/Tour.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/guide/GuideManager.h"

namespace {

// A step may ask for a press or open a hole, so either one ends the wait.
void ShowWhenAsked(Tour& tour, const std::string& screen)
{
    tour.WaitUntil([] { return GuideAsks() || GuideOpensHole(); });
    tour.Wait(1.2);
    tour.Show(screen);
}

// Follows one step, and closes the popup of a new giant.
void Follow(Tour& tour)
{
    FollowGuideOrHole(tour);
    tour.Wait(1.3);
    if (Shows("UI_CardDetail"))
        tour.Tap("UI_CardDetail/close_btn");
}

} // namespace

TOUR(Guide81)
{
    std::erase(tour.options.overrides, "useGuide=false");
    tour.options.overrides.push_back("unlockAll=true");
    tour.Prepare([] {
        GuideData::Get().guideIndex = int(GuideType::Guide8_1);
        GuideData::Get().conditionList.push_back(NameOf(GuideCondition::UnlockTen));
        PlayerData::Get().diamond = 0;
    });
    const char* const steps[] = {"guide81-giants", "guide81-draw",   "guide81-card1",   "guide81-card2",
                                 "guide81-card3",  "guide81-card4",  "guide81-card5",   "guide81-keep",
                                 "guide81-list",   "guide81-giant",  "guide81-upgrade", "guide81-close",
                                 "guide81-groups", "guide81-closing"};
    for (bool first = true; const char* step : steps) {
        // The exchange yields true only on the first pass, when no prompt has been pictured yet.
        // Fourteen pictures therefore take thirteen follows, and the closing prompt stays
        // unanswered.
        if (!std::exchange(first, false))
            Follow(tour);
        ShowWhenAsked(tour, step);
    }
}
