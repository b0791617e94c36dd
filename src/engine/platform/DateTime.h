#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateParts {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// A moment of the years 1 to 9999, in ticks of 100 ns. The kind only says how its date and time of day read: a local
// one in the system's zone, the others as UTC. Sums and differences are thus in time that really passed, also across
// a change to summer time.
class DateTime {
public:
    static constexpr int64_t ticksPerSecond = 10'000'000;

    // The earliest moment, whose code is 0.
    DateTime() = default;
    // UTC ticks since 0001-01-01 00:00, held within the years above.
    DateTime(int64_t ticks, DateTimeKind kind);
    // Days, hours, minutes and seconds out of their range carry over.
    static DateTime FromParts(const DateParts& parts, DateTimeKind kind = DateTimeKind::Local);
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Local);
    // "2027-01-04", optionally followed by "T" or a blank, "10:00", ":00", ".25", and "Z" or "+08:00". It is local
    // unless it names a zone.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // The saved form: the ticks in bits 0 to 61 and the kind above them, so that a local time is negative.
    int64_t ToCode() const;
    std::string ToCodeText() const { return std::to_string(ToCode()); }
    static std::optional<DateTime> FromCode(int64_t code);
    static std::optional<DateTime> FromCodeText(std::string_view text);

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int64_t ToUnixSeconds() const;
    DateTime ToLocal() const { return {ticks, DateTimeKind::Local}; }
    DateTime ToUtc() const { return {ticks, DateTimeKind::Utc}; }

    DateParts Parts() const;
    int Year() const { return Parts().year; }
    int Month() const { return Parts().month; }
    int Day() const { return Parts().day; }
    int Hour() const { return Parts().hour; }
    int Minute() const { return Parts().minute; }
    int Second() const { return Parts().second; }
    // 1 to 366.
    int DayOfYear() const;
    // The midnight with which its day began.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    // The same time of day on another date.
    DateTime AddDays(int days) const;
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond; }

    // Fills in yyyy, MM, dd, HH, mm, ss and fff; the rest of the pattern stays.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};
