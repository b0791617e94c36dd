/*
 * Times GameManager::Save on records of late-campaign length when little has changed since the
 * last save. It boots the game from an empty folder, runs frames until the data is loaded, fills
 * the records, and then saves once per iteration.
 */
#include "Targets.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

// Makes the records as long as they are late in the campaign.
void FillRecords(GameManager& game)
{
    for (int id = 1; id <= 300; ++id)
        game.PlayerData->intensifyDic.push_back(id);
    // The upper bound is included, so there is one key more than industryCount. The factors grow
    // by 1.37 per id, from about 540 at id 0.
    for (int id = 0; id <= Config::industryCount; ++id) {
        const std::string key = GameManager::parseKey(id);
        const double factor = std::pow(1.37, 20 + id);
        game.industryCost[key] = BigNumber(factor, 80);
        game.PlayerData->industryUnlockAddition[key] = game.PlayerData->equipmentAddition[key] = factor;
        for (const char* kind : {"product", "levelUpReduce"})
            game.PlayerData->intensifyAddition[kind][key] = factor;
    }
    for (int i = 0; i < 150; ++i) {
        // Gives 150 distinct areas from "0-0" to "14-9"; i = 37 becomes "3-7".
        const std::string area = fmt::format("{}-{}", i / 10, i % 10);
        game.WarData->areaOccupyDict[area] = game.WarData->areaShowDict[area] = true;
    }
    for (int id = 1; id <= 48; ++id)
        game.CardData->GainGiant(std::to_string(id), 3);
    game.ArenaData->cacheGroupData.assign(8000, 'x');
}

// The save of each second's income, in which only PlayerData has changed.
void SaveAfterIncome(benchmark::State& state)
{
    const TempFolder data(std::filesystem::temp_directory_path());
    Engine engine;
    Files::SetDataFolder(data.Path());
    Scenes::LoadNow("Boot");
    GameManager& game = GameManager::Instance();
    // Loading is spread over frames, so the engine must be run for it to finish. If the game asks
    // to quit instead, the flag might never be set, and the benchmark ends with the reason.
    while (!game.isloadedData) {
        if (Application::WantsToQuit())
            return state.SkipWithError(Application::Failure().c_str());
        engine.Frame(1.0 / 60);
    }
    FillRecords(game);

    for (auto _ : state) {
        game.PlayerData->inGameTime += 1;
        GameManager::Save();
    }
}

// Wall-clock time also counts waiting for the disk, which processor time would leave out.
BENCHMARK(SaveAfterIncome)->Unit(benchmark::kMicrosecond)->UseRealTime();

const bool targets = Targets::Set({{"SaveAfterIncome", "time", Target::Bound::AtMost, 1, "ms"}});

} // namespace
