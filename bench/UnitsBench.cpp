#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scenes.h"
#include "support/Arena.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <optional>

namespace {

constexpr double frameLength = 1.0 / 60;
// Nobody falls.
constexpr float health = 1e6f;

// A running game with an arena on which to deploy.
struct Field {
    Field()
    {
        Files::SetDataFolder(data.Path());
        Random::Seed(1);
        Scenes::LoadNow("Boot");
        arena.emplace();
    }
    // Begins the battle, and plays a frame at each step of the benchmark.
    void Play(benchmark::State& state)
    {
        engine.Frame(frameLength);
        arena->Begin();
        for (auto _ : state)
            engine.Frame(frameLength);
    }

    const TempFolder data;
    Engine engine;
    std::optional<Arena> arena;
};

// The frames of two armies from their first step until long after they have met. Nobody falls. The arguments are the
// soldiers of a side, and the percentage of them that are archers.
void Armies(benchmark::State& state)
{
    const int perSide = int(state.range(0)), archers = perSide * int(state.range(1)) / 100;
    const int perRank = perSide > 100 ? 40 : 20;
    Field field;
    for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI}) {
        field.arena->Deploy(camp, "A1", perSide - archers, perRank, 8, health);
        field.arena->Deploy(camp, "A2", archers, perRank, 10 + float((perSide - archers) / perRank) * 1.2f, health);
    }
    field.Play(state);
}
BENCHMARK(Armies)->ArgsProduct({{100, 500}, {0, 40}})->Iterations(900)->Unit(benchmark::kMillisecond);

// The same with every shooter and machine of the later ages, whose arrows, bolts, blasts and fires fly meanwhile. The
// argument is how many of each kind a side has.
void Shooters(benchmark::State& state)
{
    const int each = int(state.range(0));
    Field field;
    float distance = 8;
    for (const char* kind : {"C21", "D21", "C22", "D22", "C32", "D32", "B4", "C41", "C42", "D41", "D42"}) {
        for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
            field.arena->Deploy(camp, kind, each, 10, distance, health);
        distance += 1.2f * float((each + 9) / 10);
    }
    field.Play(state);
}
BENCHMARK(Shooters)->Arg(4)->Arg(10)->Iterations(900)->Unit(benchmark::kMillisecond);

} // namespace
