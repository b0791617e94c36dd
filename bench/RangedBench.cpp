#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scenes.h"
#include "support/Arena.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// The frames of two armies of every shooter and machine of the later ages, from their first step until long after
// their arrows, bolts, blasts and fires have begun to fly. Nobody falls. The argument is how many of each kind a side
// has.
void Shooters(benchmark::State& state)
{
    constexpr double frameLength = 1.0 / 60;
    constexpr float health = 1e6f;
    const TempFolder data;
    Engine engine;
    Files::SetDataFolder(data.Path());
    Random::Seed(1);
    Scenes::LoadNow("Boot");

    Arena arena;
    const int each = int(state.range(0));
    float distance = 8;
    for (const char* kind : {"C21", "D21", "C22", "D22", "C32", "D32", "B4", "C41", "C42", "D41", "D42"}) {
        for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
            arena.Deploy(camp, kind, each, 10, distance, health);
        distance += 1.2f * float((each + 9) / 10);
    }
    engine.Frame(frameLength);
    arena.Begin();
    for (auto _ : state)
        engine.Frame(frameLength);
}
BENCHMARK(Shooters)->Arg(4)->Arg(10)->Iterations(900)->Unit(benchmark::kMillisecond);

} // namespace
