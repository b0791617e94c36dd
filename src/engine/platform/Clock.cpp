/*
 * Derives the calendar clocks from one count of running seconds, which is either the system's
 * boot-time clock or a counter moved by hand. The rule clock adds the seconds since an anchor to
 * the anchor's time; the anchor is resumed from disk at the first reading and written again every
 * few seconds as the clock is read. All clocks share one state, so holding the count back for a
 * while shifts each of them alike.
 */
#include "engine/platform/Clock.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

#include <ctime>
#include <utility>

namespace {

// A new boot starts at least this far after the stored time, which makes up for what passed after the last write.
constexpr double secondsBetweenWrites = 5;

// What the rule clock showed at one moment of one boot.
struct Anchor {
    std::string boot;
    double uptime = 0;
    int64_t ticks = 0;

    void Fields(FieldList& fields) { REQUIRED_FIELDS(boot, uptime, ticks); }
    // An anchor taken at an uptime of 100 gives, at 160, a time 60 seconds after its own.
    DateTime TimeAt(double laterUptime) const
    {
        return DateTime(ticks, DateTimeKind::Local).AddSeconds(laterUptime - uptime);
    }
};

struct ClockState {
    std::optional<DateTime> steppedStart;
    double steppedSeconds = 0;
    std::optional<Anchor> anchor;
    double nextWrite = 0;
    std::optional<double> heldAt;
};

double RunningSeconds()
{
    if (Clock::IsStepped())
        return Service<ClockState>().steppedSeconds;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::filesystem::path AnchorFile()
{
    return Files::DataFolder() / "Clock.json";
}

std::optional<Anchor> ReadAnchor()
{
    // A file that cannot be read or understood counts as none, so a damaged one does not stop the
    // game.
    try {
        if (!Files::Exists(AnchorFile()))
            return std::nullopt;
        Anchor anchor;
        FromJson(anchor, Files::Read(AnchorFile()), AnchorFile());
        return anchor;
    } catch (const std::runtime_error& error) {
        Log::Warning("The clock starts again from the system's time: {}", error.what());
        return std::nullopt;
    }
}

// Empty where the system does not tell, and then only the uptime shows a new boot.
std::string BootId()
{
    const std::filesystem::path file = "/proc/sys/kernel/random/boot_id";
    return Files::Exists(file) ? std::string(Trim(Files::Read(file))) : "";
}

Anchor ResumeAnchor()
{
    Anchor fresh{BootId(), Clock::Seconds(), Clock::DeviceNow().Ticks()};
    std::optional<Anchor> stored = ReadAnchor();
    if (!stored)
        return fresh;
    // An uptime below the stored one means that the machine has started again, even where the boot
    // has no name.
    if (stored->boot == fresh.boot && stored->uptime <= fresh.uptime)
        return *stored;
    const DateTime earliest = DateTime(stored->ticks, DateTimeKind::Local).AddSeconds(secondsBetweenWrites);
    // If 12:00:00 was stored and the device now says 11:00, the clock goes on from 12:00:05; if it
    // says 13:00, it takes that.
    fresh.ticks = std::max(fresh.ticks, earliest.Ticks());
    return fresh;
}

void WriteAnchor(const Anchor& anchor)
{
    try {
        if (Files::Exists(Files::DataFolder()))
            Files::Write(AnchorFile(), ToJson(anchor));
    } catch (const FileError& error) {
        Log::Warning("The clock could not be kept: {}", error.what());
    }
}

} // namespace

DateTime Clock::Now()
{
    ClockState& state = Service<ClockState>();
    // Returning before the anchor is touched keeps the stepped clock from reading or writing the
    // file.
    if (state.steppedStart)
        return DeviceNow();
    if (!state.anchor)
        state.anchor = ResumeAnchor();
    const double uptime = Seconds();
    const DateTime now = state.anchor->TimeAt(uptime);
    if (uptime >= state.nextWrite) {
        state.nextWrite = uptime + secondsBetweenWrites;
        // Only the file gets the newer anchor. The one in memory stays as it was, so rounding does
        // not add up from write to write.
        WriteAnchor({state.anchor->boot, uptime, now.Ticks()});
    }
    return now;
}

DateTime Clock::DeviceNow()
{
    const ClockState& state = Service<ClockState>();
    if (state.steppedStart)
        return state.steppedStart->AddSeconds(Seconds());
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Held at 100 while the count has reached 103, the system's time is told 3 seconds early, in
    // step with Seconds().
    const double heldBack = state.heldAt ? RunningSeconds() - *state.heldAt : 0;
    return DateTime::FromUnixSeconds(now.tv_sec).AddSeconds(static_cast<double>(now.tv_nsec) / 1e9 - heldBack);
}

double Clock::Seconds()
{
    const std::optional<double>& heldAt = Service<ClockState>().heldAt;
    return heldAt ? *heldAt : RunningSeconds();
}

void Clock::AsOf(double seconds, const std::function<void()>& code)
{
    // The destructor puts back the earlier hold, even when the code throws, so calls can be
    // nested.
    struct Hold {
        std::optional<double> before;
        ~Hold() { Service<ClockState>().heldAt = before; }
    } hold{std::exchange(Service<ClockState>().heldAt, seconds)};
    code();
}

void Clock::UseStepped(DateTime start)
{
    ClockState& state = Service<ClockState>();
    // DeviceNow adds all the stepped seconds, so those already counted are taken off here: after
    // 30 of them, a start at 12:00:00 is stored as 11:59:30.
    state.steppedStart = start.ToLocal().AddSeconds(-state.steppedSeconds);
}

void Clock::Advance(double seconds)
{
    if (!IsStepped())
        throw std::logic_error("only the stepped clock can be advanced");
    Service<ClockState>().steppedSeconds += seconds;
}

bool Clock::IsStepped()
{
    return Service<ClockState>().steppedStart.has_value();
}
