#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scenes.h"
#include "support/Arena.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// The frames of two armies from their first step until long after they have met. Nobody falls. The arguments are the
// soldiers of a side, and the percentage of them that are archers.
void Armies(benchmark::State& state)
{
    constexpr double frameLength = 1.0 / 60;
    constexpr float health = 1e6f;
    const int perSide = int(state.range(0)), archers = perSide * int(state.range(1)) / 100;
    const int perRank = perSide > 100 ? 40 : 20;
    const TempFolder data;
    Engine engine;
    Files::SetDataFolder(data.Path());
    Random::Seed(1);
    Scenes::LoadNow("Boot");

    Arena arena;
    for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI}) {
        arena.Deploy(camp, "A1", perSide - archers, perRank, 8, health);
        arena.Deploy(camp, "A2", archers, perRank, 10 + float((perSide - archers) / perRank) * 1.2f, health);
    }
    engine.Frame(frameLength);
    arena.Begin();
    for (auto _ : state)
        engine.Frame(frameLength);
}
BENCHMARK(Armies)->ArgsProduct({{100, 500}, {0, 40}})->Iterations(900)->Unit(benchmark::kMillisecond);

} // namespace
