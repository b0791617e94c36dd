/*
 * Restarts in developer mode, logs a message and a warning, and pictures the console closed and
 * then open on a row.
 */
#include "gallery/Tour.h"

TOUR(Console)
{
    tour.options.developer = true;
    tour.Restart();
    Log::Info("The warren wakes up");
    Log::Warning("A carrot is missing");
    tour.Wait(1.2);
    tour.Show("console-closed");
    tour.Tap("ConsoleWindow/btnShow");
    tour.Frames(2);
    tour.Tap("LogRow[0]");
    tour.Tap("RootButton");
    tour.Frames(2);
    tour.Show("console");
}
