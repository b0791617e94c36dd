#include "driver/Guides.h"
#include "gallery/Tour.h"

namespace {

// The fourth industry has just opened the war map, and the tutorial is on.
void StartFirstBattleGuide(Tour& tour)
{
    std::erase(tour.options.overrides, "useGuide=false");
    tour.Prepare(PrepareBattleGuide);
}

bool Asks()
{
    return GuideAsks() || GuideAsksToSlide();
}

void ShowWhenAsked(Tour& tour, const std::string& screen)
{
    tour.WaitUntil(Asks, 40);
    tour.Wait(1.2);
    tour.Show(screen);
}

// Draws where the finger slides until the guide asks for something else.
void Draw(Tour& tour)
{
    for (int line = 0; line < 30 && GuideAsksToSlide(); ++line) {
        SlideWithTheFinger(tour, float(line % 3 - 1) * 50);
        tour.Wait(0.3);
    }
}

} // namespace

TOUR(Guide3)
{
    StartFirstBattleGuide(tour);
    ShowWhenAsked(tour, "guide3-war");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide3-area");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide3-camp");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide3-draw-first");
    Draw(tour);
    ShowWhenAsked(tour, "guide3-badge");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide3-second-type");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide3-draw-second");
    Draw(tour);
    ShowWhenAsked(tour, "guide3-begin");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide3-skill1");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide3-skill2");
    FollowGuide(tour);
    ShowWhenAsked(tour, "guide3-aim");
}
