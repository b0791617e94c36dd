#pragma once

#include "engine/base/Event.h"
#include "game/battle/BattleConfig.h"
#include "game/battle/SkillConfig.h"
#include "game/cards/CardConfig.h"
#include "game/core/DontDestroy.h"
#include "game/data/Config.h"
#include "game/military/SoldierConfig.h"
#include "game/progression/DailyMissionConfig.h"
#include "game/progression/MealConfig.h"

#include <map>

struct WorldBossConfig;

struct EachEpochConfig {
    // A word.
    std::string name;
    // The limit of the army.
    int population = 0;
};

// Reads the game's fixed data below "Config/" once, and holds it as lookup tables in the order configured.
class ConfigManager : public DontDestroy<ConfigManager> {
public:
    // Only the first call reads anything. A mistake in the content throws DataError, and then nothing is called back.
    void LoadData(const Action& OnLoadFinish = {});
    // Builds the keyed tables from the B variant: "Config/Config_B", where there is one, laid over Config.
    void LoadBData(const Action& OnLoadFinish = {});
    void ReadEpochConfig();

    // These two answer null when nothing is configured for the type.
    const WorldBossConfig* GetWorldBossConfig(SoldierType soldierType);
    const SoldierInCellCount* GetSoldierInCellConfig(SoldierGroupType soldierGroupType) const;
    int GetSoldierInCellCount(SoldierGroupType soldierGroupType) const;

    ::Config Config, Config_B;
    SkillConfig skillConfig;
    BattleConfig_AssetItem battleConfig;
    CardConfig cardConfig;
    MealConfig mealConfig;
    SoldierConfig_AssetItem soldierConfig;
    DailyMissionConfig_AssetItem dailyMissionConfig;

    // By industry id - 1.
    std::vector<ObjectCap> ObjectCaps;
    // By industry id, then by level.
    OrderedMap<int, OrderedMap<int, ObjectLevelAdd>> industryLevelAdd;
    OrderedMap<int, AllLevelUp> AllLevelUps;
    OrderedMap<int, Intensify> Intensifies;
    std::vector<StageReward> StageRewards;
    OrderedMap<int, Equipment> Equipments;
    // By epoch - 1.
    std::vector<EachEpochConfig> epochConfig;
    OrderedMap<int, ArenaStore> ArenaStores;
    OrderedMap<int, ArenaRankConfig> RankConfigs;
    OrderedMap<int, ProjectEvolve> Evolves;

private:
    void ReadConfig();
    void BuildTables(const ::Config& source);

    bool loadFinish = false;
    std::map<SoldierType, std::shared_ptr<const WorldBossConfig>> worldBossConfigMaps;
};
