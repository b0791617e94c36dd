/*
 * Walks through the arena guide with a picture at each prompt. ShowWhenAsked waits for the prompt
 * that the next FollowGuide answers, so the pairs have to stay in order. Only the player's name is
 * typed and confirmed directly.
 */
#include "driver/Guides.h"
#include "gallery/Tour.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/guide/GuideManager.h"

namespace {

void ShowWhenAsked(Tour& tour, const std::string& screen)
{
    tour.WaitUntil(GuideAsks, 60);
    tour.Wait(1.2);
    tour.Show(screen);
}

} // namespace

// The arena's guide for a new player, on the game's own server.
TOUR(Guide10)
{
    // Erases by exact text, and does nothing if the override is absent.
    std::erase(tour.options.overrides, "useGuide=false");
    tour.Prepare([] {
        // Taken from the config, so the save still meets the arena's condition when that level
        // changes.
        WarData::Get().curWarLevel = Config::Get().unlockArenaCondition;
        GuideData& guides = GuideData::Get();
        guides.guideIndex = int(GuideType::Guide10);
        guides.conditionList.push_back("PassLevel5");
        GuideManager::Instance().CurGuideType = GuideType::Guide10;
    });
    ShowWhenAsked(tour, "guide10-world");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide10-arena");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide10-name");
    FollowGuide(tour);
    tour.Type(Tour::Typed("Hopper", "跳跳"));
    tour.Tap("UI_Guide10/btnConfirm");
    ShowWhenAsked(tour, "guide10-ranking");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide10-store-button");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide10-store-item");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide10-store-close");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide10-quit");
    FollowGuide(tour);
}
