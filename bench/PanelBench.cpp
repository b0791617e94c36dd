#include "GrownWarren.h"
#include "Targets.h"
#include "driver/Driver.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// The buttons whose panels are built the first time they open in a run.
const std::vector<std::string> openers = {"giant_btn", "Bar_World", "Bar_Research", "Bar_Military", "Bar_War"};

// The first opening of a panel in a run: the worst update among the frames of the tap and the second after it. Each
// iteration starts the game anew, so that nothing of the panel is built yet.
void FirstPanelOpen(benchmark::State& state)
{
    const std::string& button = openers.at(size_t(state.range(0)));
    state.SetLabel(button);
    const TempFolder data;
    Driver game({.data = data.Path(), .overrides = {"useComics=false", "useGuide=false", "unlockAll=true"}});
    game.Prepare(GrowWarren);
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Restart();
        game.Wait(1);
        game.TakeStats();
        state.ResumeTiming();
        game.Tap(button);
        game.Wait(1);
        worst = std::max(worst, game.TakeStats().updateMsMaxOutsideLoads);
    }
    state.counters["worstMs"] = worst;
}
BENCHMARK(FirstPanelOpen)->Unit(benchmark::kMillisecond)->Iterations(5)->DenseRange(0, int(openers.size()) - 1);

const bool targets = [] {
    std::vector<Target> all;
    for (size_t opener = 0; opener < openers.size(); ++opener)
        all.push_back({fmt::format("FirstPanelOpen/{}", opener), "worstMs", Target::Bound::AtMost, 16, "ms"});
    return Targets::Set(all);
}();

} // namespace
