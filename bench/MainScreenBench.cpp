/*
 * Measures the main screen of the whole game, run through Driver on a well-advanced save.
 * BusyWarren prepares that game and lets it settle, and the benchmarks then time updates, updates
 * under toasts, drawing and launching. The last one plays an hour to see whether nodes or memory
 * pile up. The figures come from TakeStats, which is called once before measuring to drop what
 * came earlier.
 */
#include "GrownWarren.h"
#include "Targets.h"
#include "driver/Driver.h"
#include "game/data/Records.h"
#include "game/ui/TipManager.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// A game with all ten industries running and every side button showing, saved on the disk.
class BusyWarren {
public:
    explicit BusyWarren(bool render)
        : game({.data = data.Path(), .overrides = {"useComics=false", "useGuide=false"}, .render = render})
    {
        game.Prepare([] {
            GrowWarren();
            PlayerData::Get().UpgradeMode = UpgradeMode::Hundred;
        });
        // Five seconds let the screen settle; the discarded figures would otherwise bring the slow
        // frames of loading into worstMs.
        game.Wait(5);
        game.TakeStats();
    }

    // Must stay above the game, whose initialiser already uses its path. It also outlives the
    // game, which is destroyed first.
    TempFolder data{std::filesystem::temp_directory_path()};
    Driver game;
};

void MainScreenUpdate(benchmark::State& state)
{
    BusyWarren warren(false);
    for (auto _ : state)
        warren.game.Frames(1);
    state.counters["worstMs"] = warren.game.TakeStats().updateMsMax;
}
BENCHMARK(MainScreenUpdate)->Unit(benchmark::kMillisecond)->Iterations(3600);

// The same with toasts showing all the while, each looking every frame for where it may rest.
void MainScreenUpdateWithToasts(benchmark::State& state)
{
    BusyWarren warren(false);
    // One iteration in sixty shows a toast in place of running a frame, so 3600 iterations make 60
    // toasts and 3540 frames, and the mean time covers both.
    int frame = 0;
    for (auto _ : state)
        if (frame++ % 60 == 0)
            TipManager::Instance().ShowNotification("Farming reached level 25", "Farming income x2", 2);
        else
            warren.game.Frames(1);
    state.counters["worstMs"] = warren.game.TakeStats().updateMsMax;
}
BENCHMARK(MainScreenUpdateWithToasts)->Unit(benchmark::kMillisecond)->Iterations(3600);

void MainScreenDraw(benchmark::State& state)
{
    BusyWarren warren(true);
    for (auto _ : state) {
        warren.game.Frames(1);
        warren.game.Draw();
    }
    // Taken once and kept, so that both counters describe the same stretch of frames.
    const DriverStats stats = warren.game.TakeStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["rssMb"] = stats.rssMb;
}
BENCHMARK(MainScreenDraw)->Unit(benchmark::kMillisecond)->Iterations(300);

// From nothing to the main screen; with the argument 1, to its first picture.
void MainScreenLaunch(benchmark::State& state)
{
    const bool render = state.range(0);
    BusyWarren warren(false);
    // The warren is first built without rendering whatever the argument; the option set here
    // counts from the Restart in the loop.
    warren.game.options.render = render;
    for (auto _ : state) {
        // Quitting the previous run is left out of the time, which covers Restart and, with the
        // argument 1, the first Draw.
        state.PauseTiming();
        warren.game.Quit();
        state.ResumeTiming();
        warren.game.Restart();
        if (render)
            warren.game.Draw();
    }
}
BENCHMARK(MainScreenLaunch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Arg(0)->Arg(1);

// An hour of game time, drawn every ten seconds.
void MainScreenHour(benchmark::State& state)
{
    BusyWarren warren(true);
    // Plays in steps of ten seconds with a picture after each, so 3600 seconds draw 360 times, and
    // returns the figures of that stretch.
    const auto play = [&](int seconds) {
        for (int i = 0; i < seconds; i += 10) {
            warren.game.Wait(10);
            warren.game.Draw();
        }
        return warren.game.TakeStats();
    };
    // The first minute is the baseline: what the game builds early on does not count as growth,
    // only what the following hour adds to it.
    const DriverStats before = play(60);
    DriverStats after;
    for (auto _ : state)
        after = play(3600);
    state.counters["nodes"] = after.nodes;
    state.counters["nodesGrown"] = after.nodes - before.nodes;
    state.counters["rssMbGrown"] = after.rssMb - before.rssMb;
}
BENCHMARK(MainScreenHour)->Unit(benchmark::kSecond)->Iterations(1);

// With all ten industries running.
const bool targets = Targets::Set({
    {"MainScreenUpdate", "time", Target::Bound::AtMost, 0.5, "ms"},
    {"MainScreenUpdateWithToasts", "time", Target::Bound::AtMost, 0.5, "ms"},
    {"MainScreenDraw", "drawCalls", Target::Bound::AtMost, 40},
    {"MainScreenDraw", "rssMb", Target::Bound::AtMost, 350, "MB"},
    {"MainScreenLaunch/0", "time", Target::Bound::AtMost, 1, "s"},
    {"MainScreenLaunch/1", "time", Target::Bound::AtMost, 2, "s"},
    {"MainScreenHour", "nodesGrown", Target::Bound::AtMost, 0},
    {"MainScreenHour", "rssMbGrown", Target::Bound::AtMost, 0, "MB"},
});

} // namespace
