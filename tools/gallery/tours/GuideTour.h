#pragma once

#include "driver/Guides.h"
#include "gallery/Tour.h"

// Starts with the tutorial on, from a save that `prepare` makes.
inline void StartTutorial(Tour& tour, const Action& prepare)
{
    std::erase(tour.options.overrides, "useGuide=false");
    tour.Prepare(prepare);
}

// Shows the guide once it asks for a press and its hint has settled.
inline void ShowWhenAsked(Tour& tour, const std::string& screen)
{
    tour.WaitUntil(GuideAsks);
    tour.Wait(1.2);
    tour.Show(screen);
}
