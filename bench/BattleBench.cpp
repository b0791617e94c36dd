#include "driver/Battles.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/units/BaseSoldier.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// A whole frame of a real battle, its screen included, once the ranks have met. Nobody falls. Archers, if any, stand
// behind the spearmen. With `render`, one frame is drawn at the end to count its calls.
void PlayBattle(benchmark::State& state, int perSide, int archers, bool render)
{
    constexpr int perRank = 25;
    constexpr float spacing = 0.8f, health = 1e6f;
    const TempFolder data;
    Driver game({.data = data.Path(), .overrides = {"useComics=false", "useGuide=false"}, .render = render});
    EnterBattle(game, "Scouts");

    BattleManager& battle = BattleManager::Instance();
    for (int i = 0; i < perSide; ++i) {
        const std::string kind = i < perSide - archers ? "A1" : "A2";
        const float x = float(i % perRank - perRank / 2) * spacing, back = float(i / perRank) * spacing;
        battle.GenerateSoldier_PC(kind, {x, 0, 3 - back});
        if (std::ssize(battle.GroupOf(BattleCamp::AI).soldiers) < perSide)
            battle.GenerateSoldier_AI_ByBattleEnemy(kind, {x, 0, 11 + back}, {0, 0, -1});
    }
    for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
        for (const Ref<BaseSoldier>& soldier : battle.GroupOf(camp).soldiers) {
            soldier->SetSoldierHp(health);
            soldier->soldierProperty->ResetHealth();
        }
    game.Tap("beginBattle_btn");
    game.Wait(3);

    for (auto _ : state)
        game.Frames(1);
    if (render) {
        game.Draw();
        const DriverStats stats = game.TakeStats();
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["triangles"] = stats.triangles;
    }
}

// Spearmen. The arguments are the soldiers of a side, and whether a frame is drawn.
void WholeBattle(benchmark::State& state)
{
    PlayBattle(state, int(state.range(0)), 0, state.range(1) != 0);
}
BENCHMARK(WholeBattle)->Args({100, 0})->Args({500, 0})->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeBattle)->Args({100, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

// Three spearmen to two archers, whose searches and arrows scale differently. The argument is the soldiers of a side.
void MixedBattle(benchmark::State& state)
{
    const int perSide = int(state.range(0));
    PlayBattle(state, perSide, perSide * 2 / 5, false);
}
BENCHMARK(MixedBattle)->Name("WholeBattle/Mixed")->Arg(100)->Arg(500)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
