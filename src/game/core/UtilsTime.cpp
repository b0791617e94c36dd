// Durations as the player reads them, and moments as numbers.

#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"

#include <cmath>

namespace {

// A time in seconds split into units, with the fraction cut off: 93784.9 gives 1 day, 2 hours, 3
// minutes and 4 seconds.
struct Duration {
    explicit Duration(double time)
    {
        // Far beyond any wait, and still within a whole number.
        constexpr double longest = 1e15;
        // Zero, negative times and NaN all fail the comparison and become 0. The upper limit is
        // applied before the cast, because casting a double that int64_t cannot hold is undefined.
        const int64_t total = time > 0 ? int64_t(std::min(time, longest)) : 0;
        days = total / 86400;
        hours = total / 3600 % 24;
        minutes = total / 60 % 60;
        seconds = total % 60;
    }

    int64_t days, hours, minutes, seconds;
};

std::string WithColons(int64_t first, int64_t second, int64_t third)
{
    return fmt::format("{:02}:{:02}:{:02}", first, second, third);
}

std::string WithUnit(int64_t count, const std::string& unit)
{
    return fmt::format("{:02}{}", count, unit);
}

int64_t TicksSince1970(DateTime time)
{
    return time.Ticks() - DateTime::FromUnixSeconds(0).Ticks();
}

} // namespace

// Names the largest unit that is not zero and the one below it, so 93784 seconds are told as 1 day
// and 2 hours and the rest is dropped.
std::string Utils::DurationString(double duration)
{
    const Duration span(duration);
    if (span.days > 0)
        return Word("Duration.DaysHours", span.days, span.hours);
    if (span.hours > 0)
        return Word("Duration.HoursMinutes", span.hours, span.minutes);
    if (span.minutes > 0)
        return Word("Duration.MinutesSeconds", span.minutes, span.seconds);
    return Word("Duration.Seconds", span.seconds);
}

std::string Utils::GetTimeString(float duration)
{
    // Rounds first, so 59.6f reads "01:00", where the double overload cuts 59.6 to "00:59". The
    // cast picks that overload; without it the float result would call this method again without
    // end.
    return GetTimeString(double(std::nearbyint(duration)));
}

std::string Utils::GetTimeString(double duration)
{
    const Duration span(duration);
    // Days are folded into the hours, which may then pass 24: 93784 seconds read "26:03:04".
    const int64_t hours = span.days * 24 + span.hours;
    return hours > 0 ? WithColons(hours, span.minutes, span.seconds)
                     : fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string Utils::ConvertTime(double time, bool chinese)
{
    const Duration span(time);
    if (chinese)
        return span.days > 0 ? WithColons(span.days, span.hours, span.minutes)
                             : WithColons(span.hours, span.minutes, span.seconds);

    const std::string seconds = WithUnit(span.seconds, Word("秒"));
    if (span.days > 0 || span.hours > 0)
        return ConvertTimeWithOutSecond(time) + seconds;
    return "00:" + (span.minutes > 0 ? ConvertTimeWithOutSecond(time) : "00:") + seconds;
}

std::string Utils::ConvertTimeWithOutSecond(double time, bool)
{
    const Duration span(time);
    std::string text;
    if (span.days > 0)
        text += WithUnit(span.days, Word("天"));
    // Once days are written the hours follow even at zero, so that a day and a minute reads as 01,
    // 00 and 01, each with its word.
    if (span.days > 0 || span.hours > 0)
        text += WithUnit(span.hours, Word("时"));
    return text + WithUnit(span.minutes, Word("分"));
}

int64_t Utils::ConvertDateTimeToLong(DateTime time)
{
    return TicksSince1970(time) / DateTime::ticksPerSecond;
}

double Utils::ConvertDateToMilSecond(DateTime time)
{
    // The division is done in whole ticks, so that the part below a millisecond is dropped before
    // the value becomes a double.
    const int64_t milliseconds = TicksSince1970(time) / (DateTime::ticksPerSecond / 1000);
    return double(milliseconds);
}
