/*
 * Opens the message panel with a localized text and pictures it.
 */
#include "gallery/Tour.h"
#include "game/core/LocalizationHelper.h"
#include "game/ui/panels/UI_Message.h"

TOUR(Message)
{
    UI_Message::Show(Word("List.Empty"), nullptr);
    tour.Wait(0.5);
    tour.Show("message");
}
