/*
 * Times an engine frame of a melee between two armies, and the rebuilding of a navigation surface
 * among sixty trees.
 */
#include "engine/Engine.h"
#include "engine/physics/NavSurface.h"
#include "support/Skirmish.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of two armies that have met, and in which nobody falls.
void Melee(benchmark::State& state)
{
    constexpr double frameLength = 1.0 / 60;
    const int perSide = int(state.range(0));
    Engine engine;
    Skirmish skirmish({});
    skirmish.Deploy(perSide, perSide > 100 ? 40 : 20, 1'000'000);
    // These 240 frames, four seconds of game time, bring the armies together before timing begins.
    for (int i = 0; i < 240; ++i)
        engine.Frame(frameLength);
    for (auto _ : state)
        engine.Frame(frameLength);
}
BENCHMARK(Melee)->Arg(100)->Arg(500)->Iterations(600)->Unit(benchmark::kMillisecond);

void BuildForestSurface(benchmark::State& state)
{
    std::vector<Rect> trees;
    for (int i = 0; i < 60; ++i) {
        // Scatters the trees the same way each run, x from -26 to 26 and y within 35 of zero: i =
        // 4 gives (-11, 10).
        const Vec2 place(i * 17 % 53 - 26, i * 29 % 71 - 35);
        trees.push_back({place, place + 1.0f});
    }
    Engine engine;
    Skirmish skirmish(trees);
    for (auto _ : state)
        skirmish.surface->Get<NavSurface>()->Rebuild();
}
BENCHMARK(BuildForestSurface)->Unit(benchmark::kMillisecond);

} // namespace
