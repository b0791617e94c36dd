#pragma once

#include "engine/platform/DateTime.h"

#include <functional>

// The calendar clocks. Both tell local time.
class Clock {
public:
    // The clock of the game's rules. Within one boot it follows the boot-time clock, so changing the date gains
    // nothing, and across boots it never runs backwards. It keeps its place in "Clock.json" in the data folder.
    static DateTime Now();
    // What the system says, which the player can change.
    static DateTime DeviceNow();
    // Seconds from some fixed moment, the machine's sleep included. For measuring waits.
    static double Seconds();
    // Runs code with every clock standing at an earlier reading of Seconds(), to tell it of something noticed late.
    static void AsOf(double seconds, const std::function<void()>& code);

    // From here on every clock stands at `start` and moves only by Advance, and no file is kept.
    static void UseStepped(DateTime start);
    static void Advance(double seconds);
    static bool IsStepped();
};
