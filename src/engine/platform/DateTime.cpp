/*
 * Converts between a count of ticks, calendar parts, ISO text and a packed code. The ticks count
 * from the same moment in UTC for both local and UTC times, and the kind only decides through
 * which zone the calendar is read. Work on days therefore goes through calendar parts and the C
 * library, while work on seconds changes the ticks directly. Results are brought into the valid
 * range by the constructor, whereas the parsing functions refuse what does not fit.
 */
#include "engine/platform/DateTime.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

// Seconds from tick zero to the start of Unix time: added when coming from Unix time, taken off
// when going to it.
constexpr int64_t unixEpochSeconds = 62'135'596'800;
constexpr int64_t lastTick = 3'155'378'975'999'999'999;
constexpr int64_t ticksPerMillisecond = DateTime::ticksPerSecond / 1000;
// The kind sits in the two bits above the ticks, and `lastTick` is below 2^62, so the two never
// overlap.
constexpr int kindShift = 62;

std::tm Calendar(const DateTime& time)
{
    // Ticks are never negative, so dividing before the subtraction rounds down for times before
    // 1970 as well.
    const std::time_t seconds = time.Ticks() / DateTime::ticksPerSecond - unixEpochSeconds;
    std::tm calendar{};
    if (time.Kind() == DateTimeKind::Local)
        localtime_r(&seconds, &calendar);
    else
        gmtime_r(&seconds, &calendar);
    return calendar;
}

// Takes pieces off the front of a text, and remembers whether one was not as expected.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool Skip(char expected)
    {
        const bool found = rest.starts_with(expected);
        // `found` counts as 1 or 0, so nothing is removed when the character is not there.
        rest.remove_prefix(found);
        return found;
    }
    void Expect(char expected) { failed |= !Skip(expected); }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
    // Takes exactly `digits` digits. Too few, or a value above `largest`, sets `failed` but still
    // returns a number, so the caller can read on and check once at the end.
    int Number(int digits, int largest)
    {
        int number = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1))
            number = number * 10 + (rest[0] - '0');
        failed |= digits > 0 || number > largest;
        return number;
    }
    double Fraction()
    {
        failed |= !AtDigit();
        double fraction = 0;
        // Each digit weighs a tenth of the one before: "25" gives 0.2 + 0.05.
        for (double place = 0.1; AtDigit(); place /= 10)
            fraction += place * Number(1, 9);
        return fraction;
    }
    // Seconds ahead of UTC; none when no zone is named.
    std::optional<int> Zone()
    {
        if (Skip('Z'))
            return 0;
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        if (sign == 0)
            return std::nullopt;
        const int hours = Number(2, 23);
        Skip(':');
        // The colon is optional: "+05:30" and "+0530" both give (5 * 60 + 30) * 60 = 19800.
        return sign * (hours * 60 + Number(2, 59)) * 60;
    }
};

} // namespace

// Ticks out of range become the first or last moment instead of an error.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(std::clamp<int64_t>(ticks, 0, lastTick)), kind(kind) {}

DateTime DateTime::FromParts(const DateParts& parts, DateTimeKind kind)
{
    // Parts beyond their range roll over, so 32 January becomes 1 February, which AddDays relies
    // on. The -1 lets the library find out whether summer time holds on that day.
    std::tm calendar{.tm_sec = parts.second,
                     .tm_min = parts.minute,
                     .tm_hour = parts.hour,
                     .tm_mday = parts.day,
                     .tm_mon = parts.month - 1,
                     .tm_year = parts.year - 1900,
                     .tm_isdst = -1};
    const std::time_t seconds = kind == DateTimeKind::Local ? std::mktime(&calendar) : timegm(&calendar);
    return {FromUnixSeconds(seconds).ticks + parts.millisecond * ticksPerMillisecond, kind};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind)
{
    // Clamped before the multiplication, which could otherwise overflow.
    seconds = std::clamp(seconds, -unixEpochSeconds, lastTick / ticksPerSecond - unixEpochSeconds);
    return {(seconds + unixEpochSeconds) * ticksPerSecond, kind};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    Scanner scanner{text};
    DateParts parts;
    parts.year = scanner.Number(4, 9999);
    scanner.Expect('-');
    parts.month = scanner.Number(2, 12);
    scanner.Expect('-');
    parts.day = scanner.Number(2, 31);

    double fraction = 0;
    std::optional<int> zone;
    if (scanner.Skip('T') || scanner.Skip(' ')) {
        parts.hour = scanner.Number(2, 23);
        scanner.Expect(':');
        parts.minute = scanner.Number(2, 59);
        if (scanner.Skip(':')) {
            parts.second = scanner.Number(2, 59);
            fraction = scanner.Skip('.') ? scanner.Fraction() : 0;
        }
        zone = scanner.Zone();
    }
    // The scanner lets through any day up to 31, so dates such as 30 February are caught here.
    // Year 0 is valid to chrono but lies before tick zero.
    const auto date = std::chrono::year(parts.year) / parts.month / parts.day;
    if (scanner.failed || !scanner.rest.empty() || parts.year == 0 || !date.ok())
        return std::nullopt;
    // A zone's lead over UTC is taken off: 12:00 at "+02:00" is 12:00 less 7200 seconds, or 10:00
    // UTC. Without a zone the text is read as local time.
    return FromParts(parts, zone ? DateTimeKind::Utc : DateTimeKind::Local).AddSeconds(fraction - zone.value_or(0));
}

int64_t DateTime::ToCode() const
{
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | static_cast<uint64_t>(kind) << kindShift);
}

std::optional<DateTime> DateTime::FromCode(int64_t code)
{
    const int64_t ticks = code & ((int64_t{1} << kindShift) - 1);
    // The shift is done unsigned, or a set top bit would be copied down into the kind.
    const auto kind = static_cast<DateTimeKind>(static_cast<uint64_t>(code) >> kindShift);
    // Refused here, because the constructor would quietly clamp the ticks.
    if (ticks > lastTick || kind > DateTimeKind::Local)
        return std::nullopt;
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::FromCodeText(std::string_view text)
{
    const std::optional<int64_t> code = ParseNumber<int64_t>(text);
    return code ? FromCode(*code) : std::nullopt;
}

int64_t DateTime::ToUnixSeconds() const
{
    return (ticks - unixEpochSeconds * ticksPerSecond) / ticksPerSecond;
}

DateParts DateTime::Parts() const
{
    const std::tm calendar = Calendar(*this);
    return {.year = calendar.tm_year + 1900,
            .month = calendar.tm_mon + 1,
            .day = calendar.tm_mday,
            .hour = calendar.tm_hour,
            .minute = calendar.tm_min,
            .second = calendar.tm_sec,
            .millisecond = static_cast<int>(ticks % ticksPerSecond / ticksPerMillisecond)};
}

int DateTime::DayOfYear() const
{
    return Calendar(*this).tm_yday + 1;
}

DateTime DateTime::Date() const
{
    // A local day need not begin on a whole UTC day, so cutting off ticks would not find its
    // midnight.
    const DateParts parts = Parts();
    return FromParts({parts.year, parts.month, parts.day}, kind);
}

DateTime DateTime::AddSeconds(double seconds) const
{
    constexpr auto widest = static_cast<double>(lastTick);
    // Limiting the shift keeps both the rounding and the sum within 64 bits; the constructor then
    // clamps the result.
    return {ticks + std::llround(std::clamp(seconds * ticksPerSecond, -widest, widest)), kind};
}

DateTime DateTime::AddDays(int days) const
{
    // Changing the day and not the seconds keeps the local time of day when summer time begins or
    // ends in between.
    DateParts parts = Parts();
    parts.day += days;
    // Parts stop at milliseconds, so the finer ticks are added back.
    return {FromParts(parts, kind).ticks + ticks % ticksPerMillisecond, kind};
}

std::string DateTime::ToString(std::string_view pattern) const
{
    const DateParts parts = Parts();
    const std::pair<std::string_view, int> places[] = {
        {"yyyy", parts.year}, {"MM", parts.month},  {"dd", parts.day},         {"HH", parts.hour},
        {"mm", parts.minute}, {"ss", parts.second}, {"fff", parts.millisecond}};
    std::string text(pattern);
    // Each number is padded with zeros to the length of its placeholder, so March for "MM" gives
    // "03" and 7 for "fff" gives "007". Digits put in earlier cannot be mistaken for a later
    // placeholder, but letters of the pattern that match one are replaced wherever they stand.
    for (const auto& [place, number] : places)
        text = ReplaceAll(text, place, fmt::format("{:0{}}", number, place.size()));
    return text;
}
