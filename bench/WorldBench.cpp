// Posing and drawing two marching armies in a meadow, without any rules of battle.

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"

#include <benchmark/benchmark.h>

namespace {

void Muster(int soldiers)
{
    Node& meadow = *Templates::Instantiate("Studio/Meadow", nullptr);
    const Node& first = meadow.GetInChildren<Animator>()->GetNode();
    const int files = int(std::sqrt(soldiers));
    for (int i = 0; i < soldiers; ++i)
        first.Clone(&meadow).SetPosition(Vec3(i % files, 0, i / files) * 9.0f / float(files) - Vec3(4, 0, 2));
}

void Update(benchmark::State& state)
{
    Engine engine;
    Muster(int(state.range(0)));
    for (auto _ : state)
        engine.Frame(1.0 / 60);
}

// Reading the pixels back makes the driver finish, so the time includes a software driver's painting.
void Draw(benchmark::State& state)
{
    Engine engine;
    const int height = int(state.range(1));
    Window window(Window::Offscreen{{height * 750 / 1334, height}});
    Renderer renderer;
    Muster(int(state.range(0)));
    renderer.Draw();
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
        renderer.Draw();
        benchmark::DoNotOptimize(renderer.ReadPixels());
    }
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
}

} // namespace

BENCHMARK(Update)->Name("World/Update")->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Draw)
    ->Name("World/Draw")
    ->ArgsProduct({{40, 200, 1000}, {691, 1334}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
