#include "Targets.h"
#include "driver/Battles.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/military/FormationManager.h"
#include "game/military/MilitaryManager.h"
#include "game/units/BaseSoldier.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// The kinds of a side from its front rank to its back, each with its share of the side.
using Army = std::vector<std::pair<std::string, float>>;

std::string KindAt(const Army& army, float depth)
{
    for (const auto& [kind, share] : army)
        if ((depth -= share) < 0)
            return kind;
    return army.back().first;
}

// A whole frame of a real battle, its screen included, once the ranks have met. Nobody falls. With `render`, one frame
// is drawn at the end to count its calls.
void PlayBattle(benchmark::State& state, int perSide, const Army& army, bool render)
{
    constexpr int perRank = 25;
    constexpr float spacing = 0.8f, health = 1e6f;
    const TempFolder data;
    Driver game({.data = data.Path(), .overrides = {"useComics=false", "useGuide=false"}, .render = render});
    EnterBattle(game, "Scouts");

    // The formation offers the kinds of the army, as it would in their epoch.
    for (const auto& [kind, share] : army)
        FormationManager::Instance().InitSoldierRemainPopulationDict(
            MilitaryManager::Instance().GetSoldierCsvConfigById(kind).type, {kind});
    BattleManager& battle = BattleManager::Instance();
    for (int i = 0; i < perSide; ++i) {
        const std::string kind = KindAt(army, float(i) / float(perSide));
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
    PlayBattle(state, int(state.range(0)), {{"A1", 1}}, state.range(1) != 0);
}
BENCHMARK(WholeBattle)->Args({100, 0})->Args({500, 0})->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeBattle)->Args({100, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

// Three spearmen to two archers, whose searches and arrows scale differently. The argument is the soldiers of a side.
void MixedBattle(benchmark::State& state)
{
    PlayBattle(state, int(state.range(0)), {{"A1", 0.6f}, {"A2", 0.4f}}, false);
}
BENCHMARK(MixedBattle)->Name("WholeBattle/Mixed")->Arg(100)->Arg(500)->Iterations(300)->Unit(benchmark::kMillisecond);

// The last epoch's eight kinds, foot in front, shooters behind, machines at the back; each kind is drawn on its own.
// The arguments are the soldiers of a side, and whether a frame is drawn.
void LateBattle(benchmark::State& state)
{
    const Army army{{"D11", 0.2f}, {"D12", 0.15f}, {"D31", 0.15f}, {"D21", 0.15f},
                    {"D22", 0.1f}, {"D32", 0.1f},  {"D41", 0.08f}, {"D42", 0.07f}};
    PlayBattle(state, int(state.range(0)), army, state.range(1) != 0);
}
BENCHMARK(LateBattle)
    ->Name("WholeBattle/Late")
    ->Args({100, 0})
    ->Args({500, 0})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LateBattle)->Name("WholeBattle/Late")->Args({100, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

// 100 against 100 within 2 ms a frame, 500 against 500 within seven times that; mixed armies hold the same figures.
const bool targets = [] {
    std::vector<Target> all;
    for (const std::string name : {"WholeBattle", "WholeBattle/Late"}) {
        all.push_back({name + "/100/0", "time", Target::Bound::AtMost, 2, "ms"});
        all.push_back({name + "/500/0", "time", Target::Bound::AtMost, 14, "ms"});
        all.push_back({name + "/100/1", "drawCalls", Target::Bound::AtMost, 80});
        all.push_back({name + "/100/1", "triangles", Target::Bound::AtMost, 150'000});
    }
    all.push_back({"WholeBattle/Mixed/100", "time", Target::Bound::AtMost, 2, "ms"});
    all.push_back({"WholeBattle/Mixed/500", "time", Target::Bound::AtMost, 14, "ms"});
    return Targets::Set(std::move(all));
}();

} // namespace
