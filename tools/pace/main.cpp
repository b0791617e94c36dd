// warren-pace [DAYS]: prints how far a sensible player gets with the baked tables, visit by visit.

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "pace/PaceModel.h"
#include "support/TempFolder.h"

namespace {

// Runs the pace model for a number of days and prints its report as text. The entry point sets up
// a data folder, an engine, a stepped clock and the "Boot" scene in that order, then hands the
// finished report to the printer. The printer writes one row for each visit, then the make-up of
// the income, the unlock times and the longest early wait.
std::string Short(BigNumber number)
{
    return fmt::format("{:.1f}e{}", number.Number, number.Digits);
}

void Print(const PaceReport& report)
{
    constexpr std::string_view columns = "{:>3} {:>9} {:>9} {:>10} {:>6} {:>8} {:>8} {:>11} {:>9} {:>5} {:>3} {:>9}\n";
    fmt::print(columns, "day", "total", "a second", "industries", "levels", "research", "miracles", "revolutions",
               "threshold", "epoch", "war", "purchases");
    for (const PaceVisit& visit : report.visits)
        fmt::print(columns, visit.day, Short(visit.totalPower), Short(visit.powerPerSec), visit.industries,
                   visit.levels, visit.research, visit.miracles, visit.revolutions, visit.threshold, visit.epoch,
                   visit.warLevel, visit.purchases);
    fmt::print("\nWhat the income is made of as each day ends:\n");
    // The model plays three visits a day, so the indexes 2, 5, 8 and so on are the last of each
    // day. The index comes from the element's address, which is why the loop must bind by
    // reference.
    for (const PaceVisit& visit : report.visits)
        if ((&visit - report.visits.data()) % 3 == 2)
            fmt::print("day {:>2}: {}\n", visit.day, visit.income);

    fmt::print("\nIndustries unlocked, in minutes of play:");
    // 125 seconds prints as 2:05.
    for (const int second : report.unlockedAt)
        fmt::print(" {}:{:02}", second / 60, second % 60);
    fmt::print("\nLongest wait for something to buy in the first five minutes: {} s\n", report.longestEarlyWait);
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<int> days = argc > 1 ? ParseNumber<int>(argv[1]) : 45;
    if (!days || argc > 2) {
        fmt::print(stderr, "usage: warren-pace [DAYS]\n");
        return 2;
    }
    try {
        // Declared before the engine and so destroyed after it.
        const TempFolder data;
        Engine engine;
        Files::SetDataFolder(data.Path());
        Clock::UseStepped(DateTime::FromParts({2027, 1, 4, 8}));
        Scenes::LoadNow("Boot");
        Print(PaceModel().Play(*days));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
