#include "driver/Battles.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/units/BaseSoldier.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// A whole frame of a real battle, its screen included, once the ranks have met. Nobody falls. The arguments are the
// soldiers of a side, and whether one frame is drawn at the end to count its calls.
void WholeBattle(benchmark::State& state)
{
    constexpr int perRank = 25;
    constexpr float spacing = 0.8f, health = 1e6f;
    const TempFolder data;
    const bool render = state.range(1) != 0;
    Driver game({.data = data.Path(), .overrides = {"useComics=false", "useGuide=false"}, .render = render});
    EnterBattle(game, "Scouts");

    BattleManager& battle = BattleManager::Instance();
    for (int i = 0; i < state.range(0); ++i) {
        const float x = float(i % perRank - perRank / 2) * spacing, back = float(i / perRank) * spacing;
        battle.GenerateSoldier_PC("A1", {x, 0, 3 - back});
        if (std::ssize(battle.GroupOf(BattleCamp::AI).soldiers) < state.range(0))
            battle.GenerateSoldier_AI_ByBattleEnemy("A1", {x, 0, 11 + back}, {0, 0, -1});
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
BENCHMARK(WholeBattle)->Args({100, 0})->Args({500, 0})->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeBattle)->Args({100, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
