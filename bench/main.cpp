// Runs the benchmarks as usual, then prints each figure beside its target.

#include "Targets.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace {

// A static inside the function is built on first use. Targets::Set is called by initialisers in
// other files, whose order across files is not fixed, so a plain global vector might not exist yet
// when the first target arrives.
std::vector<Target>& Registry()
{
    static std::vector<Target> targets;
    return targets;
}

// The multiplier is the number of units in a second, so its inverse is the length of one: "ms" has
// 1000 and gives 0.001. A unit the library does not print, such as "MB", gives nullopt.
std::optional<double> SecondsPer(const std::string& unit)
{
    for (const benchmark::TimeUnit known :
         {benchmark::kSecond, benchmark::kMillisecond, benchmark::kMicrosecond, benchmark::kNanosecond})
        if (unit == benchmark::GetTimeUnitString(known))
            return 1 / benchmark::GetTimeUnitMultiplier(known);
    return std::nullopt;
}

// Precision shrinks as the size grows: 0.01234 prints as 0.0123, 12.34 as 12.3, 250.7 as 251 and
// 1234567 as 1.2 million. Whole numbers below a million get no decimals. The sign does not affect
// the choice.
std::string Number(double value)
{
    const double size = std::abs(value);
    if (size >= 1e6)
        return fmt::format("{:.1f} million", value / 1e6);
    if (size >= 100 || value == std::floor(value))
        return fmt::format("{:.0f}", value);
    return size >= 10 ? fmt::format("{:.1f}", value) : fmt::format("{:.3g}", value);
}

// A counter comes without a unit, so `unit` stays empty until Finalize borrows that of the target.
struct Figure {
    std::string benchmark, name, unit;
    double value = 0;
};

// A non-empty error marks a failed run, which has no figures.
struct Measured {
    std::string error;
    std::vector<Figure> figures;
};

// The name without the run's settings, such as "iterations:300" or "real_time".
std::string Key(const benchmark::BenchmarkReporter::Run& run)
{
    // Targets must spell the benchmark the same way: "Armies/100/40" with arguments, but plain
    // "WarMapOpen" without, although that one sets its iterations.
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + "/" + run.run_name.args;
}

class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            // With repetitions, the median stands for them all.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string key = Key(run);
            // The map sorts by name, so the order in which benchmarks first reported is kept apart
            // for printing.
            if (!measured.contains(key))
                order.push_back(key);
            Measured& entry = measured[key];
            // A later report under the same key replaces the earlier one. The median is reported
            // after the single repetitions, so it is what remains.
            entry = {};
            if (run.error_occurred) {
                entry.error = run.error_message;
                continue;
            }
            const std::string unit = benchmark::GetTimeUnitString(run.time_unit);
            // The adjusted time is per iteration and already in the run's own time unit.
            entry.figures.push_back({key, "time", unit, run.GetAdjustedRealTime()});
            for (const auto& [name, counter] : run.counters)
                entry.figures.push_back({key, name, "", counter.value});
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        int met = 0, set = 0;
        std::vector<std::string> missed;
        out << "\nFigures beside their targets (time is real time per iteration)\n\n";
        out << fmt::format("{:<32} {:<16} {:>18}  {:<24}\n", "Benchmark", "Figure", "Measured", "Target");
        for (const std::string& key : order) {
            const Measured& entry = measured.at(key);
            if (!entry.error.empty()) {
                out << fmt::format("{:<32} failed: {}\n", key, entry.error);
                // A failed benchmark has no figures to compare, so all its targets count as set
                // and missed. Otherwise a failure would improve the score.
                for (const Target& target : Registry())
                    if (target.benchmark == key) {
                        ++set;
                        missed.push_back(key + " " + target.figure);
                    }
                continue;
            }
            // The figure is copied because its value and unit are changed for printing.
            for (Figure figure : entry.figures) {
                const Target* target = Find(key, figure.name);
                if (!target) {
                    out << fmt::format("{:<32} {:<16} {:>18}  no target\n", key, figure.name,
                                       Number(figure.value) + Spaced(figure.unit));
                    continue;
                }
                if (figure.name == "time") {
                    // By way of seconds: 50 ms against a target in s becomes 50 * 0.001 / 1 =
                    // 0.05. Both lookups hold a value, since the figure's unit came from the
                    // library and Set refuses a time target with an unknown unit.
                    figure.value *= *SecondsPer(figure.unit) / *SecondsPer(target->unit);
                    figure.unit = target->unit;
                } else {
                    // Counters are not converted, so a benchmark must count in the unit its target
                    // names.
                    figure.unit = target->unit;
                }
                const bool holds = target->bound == Target::Bound::AtMost ? figure.value <= target->limit
                                                                          : figure.value >= target->limit;
                ++set;
                if (holds)
                    ++met;
                else
                    missed.push_back(key + " " + figure.name);
                out << fmt::format(
                    "{:<32} {:<16} {:>18}  {:<26} {}\n", key, figure.name, Number(figure.value) + Spaced(figure.unit),
                    fmt::format("{} {}{}", target->bound == Target::Bound::AtMost ? "at most" : "at least",
                                Number(target->limit), Spaced(target->unit)),
                    holds ? "met" : "MISSED");
            }
        }
        out << fmt::format("\n{} of {} targets met", met, set);
        for (size_t i = 0; i < missed.size(); ++i)
            out << (i == 0 ? "; missed: " : ", ") << missed[i];
        out << "\n";
    }

private:
    static std::string Spaced(const std::string& unit) { return unit.empty() ? "" : " " + unit; }

    // The pointer leads into the registry's vector and is good until another target is added. The
    // first match wins.
    static const Target* Find(const std::string& benchmark, const std::string& figure)
    {
        for (const Target& target : Registry())
            if (target.benchmark == benchmark && target.figure == figure)
                return &target;
        return nullptr;
    }

    std::vector<std::string> order;
    std::map<std::string, Measured> measured;
};

} // namespace

// Returns true so that a constant at namespace scope can call it before main. An exception thrown
// there ends the program at startup. The unit is checked for "time" alone, the one figure that
// gets converted.
bool Targets::Set(std::vector<Target> targets)
{
    for (Target& target : targets) {
        if (target.figure == "time" && !SecondsPer(target.unit))
            throw std::logic_error("the target of " + target.benchmark + " has no unit of time");
        Registry().push_back(std::move(target));
    }
    return true;
}

const std::vector<Target>& Targets::All()
{
    return Registry();
}

// Initialize removes the flags it knows from argv, and whatever is left over is refused. Missed
// targets are printed but leave the exit status at 0.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
