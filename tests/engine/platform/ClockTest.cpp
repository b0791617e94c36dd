/*
 * Checks dates across time zones and the clock across runs. The DateTime tests set TZ so that
 * local times have known UTC values. The Clock tests imitate a restart by opening a new
 * ServiceScope on the same folder, and a changed system date by editing the Clock.json that the
 * earlier run left there.
 */
#include "engine/platform/Clock.h"

#include "engine/base/Service.h"
#include "engine/base/Value.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace {

constexpr double day = 86400;

DateTime At(std::string_view text)
{
    return DateTime::ParseIso(text).value();
}

TEST(DateTime, ALocalTimeIsSavedAsItsUtcTicksWithTheSignBit)
{
    // In TZ the sign is turned round: -8 means eight hours ahead of UTC, so 08:00 here is Unix
    // time 0.
    ScopedVariable zone("TZ", "CST-8");
    const DateTime time = At("1970-01-01T08:00:00");
    // Counts ticks of 100 ns from year 1 to 1970. Adding INT64_MIN sets the sign bit and leaves
    // the others alone.
    EXPECT_EQ(time.ToCode(), INT64_MIN + 621'355'968'000'000'000);
    EXPECT_EQ(time.ToUnixSeconds(), 0);
    EXPECT_EQ(DateTime::FromCodeText(time.ToCodeText())->ToString(), "1970-01-01 08:00:00");
    EXPECT_EQ(DateTime::FromCodeText("0")->ToString(), "0001-01-01 00:00:00");
    for (const char* bad : {"", "soon", "-1", "4611686018427387903", "99999999999999999999"})
        EXPECT_FALSE(DateTime::FromCodeText(bad)) << bad;
}

TEST(DateTime, ReadsIsoTextsAndRefusesOthers)
{
    ScopedVariable zone("TZ", "CST-8");
    // 23:30 at one hour behind UTC is 00:30 UTC on the next day, and 08:30 eight hours ahead,
    // already in the new year.
    EXPECT_EQ(At("2028-12-31T23:30:05.25-01:00").ToLocal().ToString("yyyy/MM/dd HH:mm:ss.fff"),
              "2029/01/01 08:30:05.250");
    EXPECT_EQ(At("2028-12-31").DayOfYear(), 366);
    EXPECT_EQ(At("2027-01-04 08:00"), At("2027-01-04T00:00:00Z"));
    for (const char* bad : {"", "2027-02-29", "2027-1-4", "2027-01-04T24:00", "2027-01-04T10", "2027-01-04T10:00x"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(DateTime, SummerTimeChangesTheHourButNotTheTimeThatPassed)
{
    // On 28 March 2027 the clocks jump from 02:00 to 03:00. An hour after 01:30 is therefore
    // 03:30, and the same time next day comes after only 23 hours.
    ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime before = At("2027-03-28T01:30");
    EXPECT_EQ(before.AddSeconds(3600).ToString("HH:mm"), "03:30");
    EXPECT_EQ(before.AddDays(1).SecondsSince(before), day - 3600);
    EXPECT_EQ(At("2027-03-28T12:00").Date(), At("2027-03-28"));
    // A sum beyond the calendar stops in its last year instead of overflowing.
    EXPECT_EQ(before.AddSeconds(1e300).ToUtc().Year(), 9999);
}

// How far the rule clock is ahead of the system's in a new run on this folder.
double LeadInNewRun(const TempFolder& folder)
{
    // Only the folder outlives this scope, so whatever a run knows of the one before comes from
    // the files in it.
    ServiceScope run;
    Files::SetDataFolder(folder.Path());
    return Clock::Now().SecondsSince(Clock::DeviceNow());
}

// Moving the stored time one way looks to the next run as if the system's date had been moved the other way.
void ShiftAnchor(const TempFolder& folder, double seconds, bool reboot)
{
    // Needs a Clock.json, so a run must have taken place on the folder first.
    const Value anchor = Value::ParseJson(folder.Read("Clock.json"));
    folder.Write("Clock.json", fmt::format(R"({{"boot":"{}","uptime":{},"ticks":{}}})",
                                           reboot ? "earlier" : anchor.Find("boot")->text, anchor.Find("uptime")->text,
                                           std::stoll(anchor.Find("ticks")->text) +
                                               std::llround(seconds * DateTime::ticksPerSecond)));
}

TEST(Clock, IgnoresDateChangesWithinABootAndNeverRunsBackAcrossBoots)
{
    // Within one boot the clock follows the anchor, whichever way it was moved. After a reboot the
    // later of anchor and system time counts: an anchor a day ahead gives a lead of a day, one a
    // day behind gives none.
    const struct {
        double shift;
        bool reboot;
        double lead;
    } cases[] = {{-day, false, -day}, {day, false, day}, {day, true, day}, {-day, true, 0}};
    for (const auto& [shift, reboot, lead] : cases) {
        TempFolder folder;
        EXPECT_NEAR(LeadInNewRun(folder), 0, 600);
        ShiftAnchor(folder, shift, reboot);
        EXPECT_NEAR(LeadInNewRun(folder), lead, 600) << shift << " " << reboot;
    }
}

TEST(Clock, ADamagedAnchorFallsBackOnTheSystemTime)
{
    TempFolder folder;
    LogCapture log;
    folder.Write("Clock.json", "{\"boot\":");
    EXPECT_NEAR(LeadInNewRun(folder), 0, 600);
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
}

TEST(Clock, SteppedClocksMoveTogetherWithoutDrift)
{
    ServiceScope run;
    Clock::UseStepped(At("2027-01-04T10:00:00"));
    // A frame is 166666.67 ticks. Dropping the fraction each time would lose 144000 ticks in the
    // hour, and the text would read 10:59:59.
    for (int frame = 0; frame < 3600 * 60; ++frame)
        Clock::Advance(1.0 / 60);
    EXPECT_EQ(Clock::Now().ToString(), "2027-01-04 11:00:00");
    EXPECT_EQ(Clock::Now(), Clock::DeviceNow());
}

} // namespace
