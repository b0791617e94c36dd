/*
 * Writes moments as text and measures the time between such a text and now.
 */
#include "game/data/SavedTime.h"

#include "engine/platform/Clock.h"

#include <algorithm>

std::string SavedTime::Now()
{
    return Clock::Now().ToCodeText();
}

double SavedTime::SecondsSince(std::string_view time)
{
    return Clock::Now().SecondsSince(DateTime::FromCodeText(time).value_or(DateTime()));
}

double SavedTime::SecondsLeft(std::string_view start, double length)
{
    // A start in the future makes the rest exceed the span, so it is capped at `length`.
    return std::max(0.0, std::min(length - SecondsSince(start), length));
}
