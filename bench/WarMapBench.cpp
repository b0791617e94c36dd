#include "Targets.h"
#include "driver/Driver.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Player.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// The shipped level with the most areas.
int LargestLevel()
{
    int largest = 1;
    size_t most = 0;
    for (int level = 1; level <= Config::Get().openWarLevel; ++level)
        if (const size_t areas = MapText::Load(level).areas.size(); areas > most) {
            most = areas;
            largest = level;
        }
    return largest;
}

// The War tab open on the largest map, explored all over.
class LargeMap {
public:
    LargeMap() : game({.data = data.Path(), .overrides = {"useComics=false", "useGuide=false", "unlockAll=true"}})
    {
        game.Prepare([] {
            WarData& war = WarData::Get();
            war.curWarLevel = LargestLevel();
            const MapText map = MapText::Load(war.curWarLevel);
            war.warConfigMD5 = map.Digest();
            for (const MapArea& area : map.areas)
                war.areaShowDict[area.Key()] = true;
        });
        game.Tap("Bar_War");
        game.WaitUntil([] { return WarManager::Instance().IsBuilt(); });
        game.Wait(1);
        game.TakeStats();
    }

    TempFolder data;
    Driver game;
};

// From the order to build the map to its last area, marker, cloud and the avatar standing. The build is spread over
// frames, which count in full.
void WarMapOpen(benchmark::State& state)
{
    LargeMap map;
    WarManager& war = WarManager::Instance();
    for (auto _ : state) {
        war.Init(true);
        while (!war.IsBuilt())
            map.game.Frames(1);
    }
    state.counters["areas"] = double(war.maskDict.size());
    state.counters["worstMs"] = map.game.TakeStats().updateMsMaxOutsideLoads;
}
BENCHMARK(WarMapOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

// A finger drags the map about; each step takes a frame or two. The update of a frame is in the counters.
void WarMapScroll(benchmark::State& state)
{
    LargeMap map;
    const std::vector<Vec2> path{{375, 900}, {300, 600}, {450, 400}, {375, 800}};
    map.game.Hold(0, {path[0]});
    const Vec3 start = WarManager::Instance().Player->GetNode().Position();
    size_t next = 1;
    float step = 0;
    for (auto _ : state) {
        // A little further along the path each frame.
        const Vec2 from = path[(next - 1) % path.size()], to = path[next % path.size()];
        step += 0.05f;
        if (step >= 1) {
            step = 0;
            ++next;
        }
        map.game.Hold(0, {glm::mix(from, to, step)});
    }
    map.game.Lift(0);
    // The content must have moved, or nothing was measured.
    if (WarManager::Instance().Player->GetNode().Position() == start)
        state.SkipWithError("the map did not scroll");
    const DriverStats stats = map.game.TakeStats();
    state.counters["frameMs"] = stats.updateMsMean;
    state.counters["worstMs"] = stats.updateMsMax;
}
BENCHMARK(WarMapScroll)->Unit(benchmark::kMillisecond)->Iterations(600);

const bool targets = Targets::Set({
    {"WarMapOpen", "time", Target::Bound::AtMost, 100, "ms"},
    {"WarMapOpen", "worstMs", Target::Bound::AtMost, 16, "ms"},
    {"WarMapScroll", "frameMs", Target::Bound::AtMost, 1, "ms"},
});

} // namespace
