#pragma once

#include <string>
#include <string_view>

// The moments that records keep as texts, by the clock of the game's rules.
struct SavedTime {
    static std::string Now();
    // "0" and "" mean never, which lies some two thousand years back.
    static double SecondsSince(std::string_view time);
    // What is left of a span that began at `start`: from 0 to its length.
    static double SecondsLeft(std::string_view start, double length);
};
