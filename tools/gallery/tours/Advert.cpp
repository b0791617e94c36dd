/*
 * Pictures a food advert while it plays and once its reward can be collected.
 */
#include "gallery/Tour.h"
#include "game/core/ADHelper.h"

TOUR(Advert)
{
    ADHelper::Request(AdPlacements::food, nullptr, [](bool) {});
    tour.Wait(2.3);
    tour.Show("advert");
    tour.WaitFor("btnCollect");
    tour.Show("advert-ended");
}
