#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

// The run's random numbers. One seed gives the same numbers everywhere; unseeded, every run differs.
class Random {
public:
    static void Seed(uint64_t seed);

    // From 0 to 1, both included.
    static float Value();
    // Both ends are included, and may come in either order.
    static float Range(float min, float max);
    // `max` is left out, unless it equals `min`.
    static int Range(int min, int max);
    static Vec2 InsideUnitCircle();

    template <class List>
    static void Shuffle(List& list)
    {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left)
            std::iter_swap(std::begin(list) + (left - 1), std::begin(list) + Range(0, left));
    }
};
