/*
 * Loads the fixed content and turns its row lists into tables keyed by id, level or rank.
 * ReadConfig fills Config and lays the game settings over it, and BuildTables checks that result
 * and copies it into the lookup members. LoadBData builds the same tables from Config_B, so they
 * hold whichever variant was built last. The world boss files wait until GetWorldBossConfig is
 * first asked for one.
 */
#include "game/data/ConfigManager.h"

#include "engine/base/Resources.h"
#include "game/core/GameSettings.h"
#include "game/online/WorldBossConfig.h"
#include "game/online/WorldBossReward.h"

REGISTER_COMPONENT(ConfigManager);

namespace {

template <class Asset>
void LoadAsset(Asset& asset, std::string_view path)
{
    Resources::Load(asset, path);
    asset.Init();
}

void ApplySettings(Config& config, const GameSettings& settings)
{
    // The developer switch comes before the overrides, so an override of either field has the last
    // word.
    if (settings.developer)
        config.openCheatButton = config.openConsole = true;

    Value overrides{.kind = Value::Kind::Map, .file = std::make_shared<const std::string>("--set")};
    for (const auto& [field, text] : settings.configOverrides)
        overrides.items.emplace_back(Value::Scalar(text, overrides)).key = field;
    ReadContent(config, overrides);
}

void CheckIndustries(const std::vector<ObjectCap>& industries)
{
    // The size is compared first, which keeps the loop from indexing past the end. Ids that begin
    // 1, 3 fail at i = 1, where 2 is due.
    bool inOrder = industries.size() == Config::industryCount;
    for (int i = 0; inOrder && i < Config::industryCount; ++i)
        inOrder = industries[i].id == i + 1;
    if (!inOrder)
        throw DataError(fmt::format("Config.ObjectCaps: must list the ids 1 to {} in order", Config::industryCount));
}

} // namespace

void ConfigManager::LoadData(const Action& OnLoadFinish)
{
    if (!loadFinish) {
        ReadConfig();
        BuildTables(Config);
        LoadAsset(skillConfig, "Config/SkillConfig");
        ReadEpochConfig();
        LoadAsset(battleConfig, "Config/BattleConfig");
        LoadAsset(soldierConfig, "Config/Soldier/SoldierConfig");
        LoadAsset(dailyMissionConfig, "Config/DailyMission/DailyMissionConfig");
        LoadAsset(cardConfig, "Config/CardConfig");
        LoadAsset(mealConfig, "Config/MealConfig");
        // Set last, so a load that throws leaves it false and the next call tries again.
        loadFinish = true;
    }
    if (OnLoadFinish)
        OnLoadFinish();
}

void ConfigManager::LoadBData(const Action& OnLoadFinish)
{
    if (!loadFinish)
        ReadConfig();
    // Starts from a full copy, settings included, so a field that the differences do not name
    // keeps its value from Config.
    Config_B = Config;
    if (const auto differences = Resources::ReadData("Config/Config_B"))
        ReadContent(Config_B, *differences);
    BuildTables(Config_B);
    loadFinish = true;
    if (OnLoadFinish)
        OnLoadFinish();
}

void ConfigManager::ReadConfig()
{
    Resources::Load(Config, "Config/Config");
    ApplySettings(Config, GameSettings::Get());
}

void ConfigManager::BuildTables(const ::Config& source)
{
    // Checked before any member is replaced, so a wrong list leaves the earlier tables as they
    // were.
    CheckIndustries(source.ObjectCaps);
    ObjectCaps = source.ObjectCaps;
    for (int id = 1; id <= Config::industryCount; ++id)
        industryLevelAdd[id] = IndexRows(source.ObjectLevelAdds[id - 1], &ObjectLevelAdd::proLevel,
                                         fmt::format("Config.ObjectLevelAdd_{}", id));
    AllLevelUps = IndexRows(source.AllLevelUps, &AllLevelUp::level, "Config.AllLevelUps");
    Intensifies = IndexRows(source.Intensifies, &Intensify::id, "Config.Intensifies");
    StageRewards = source.StageRewards;
    Equipments = IndexRows(source.Equipments, &Equipment::id, "Config.Equipments");
    ArenaStores = IndexRows(source.Stores, &ArenaStore::id, "Config.Stores");
    RankConfigs = IndexRows(source.RankConfigs, &ArenaRankConfig::rank, "Config.RankConfigs");
    Evolves = IndexRows(source.Evolves, &ProjectEvolve::epochId, "Config.Evolves");
    CheckBossTables(source.BossReward, source.BossRankRewards);
}

void ConfigManager::ReadEpochConfig()
{
    if (!epochConfig.empty())
        return;
    // Collected in a local list, because a filled epochConfig counts as read. If a row throws, the
    // member stays empty and a later call reads the table again.
    std::vector<EachEpochConfig> epochs;
    for (const CsvRow& row : CsvTable::Load("Config/epoch", 2))
        epochs.push_back({row.Text(0), row.Int(1)});
    epochConfig = std::move(epochs);
}

const WorldBossConfig* ConfigManager::GetWorldBossConfig(SoldierType soldierType)
{
    if (!worldBossConfigMaps.contains(soldierType)) {
        const auto data = Resources::ReadData("Config/WorldBoss/" + NameOf(soldierType));
        if (!data)
            return nullptr;
        // The boss enters the map only after its content was read, so a throw leaves no
        // half-filled entry. An absent file is not remembered and is looked for again at the next
        // call.
        const auto boss = std::make_shared<WorldBossConfig>();
        ReadContent(*boss, *data);
        worldBossConfigMaps[soldierType] = boss;
    }
    return worldBossConfigMaps[soldierType].get();
}

const SoldierInCellCount* ConfigManager::GetSoldierInCellConfig(SoldierGroupType soldierGroupType) const
{
    return battleConfig.GetSoldierInCellCountMap().Find(soldierGroupType);
}

int ConfigManager::GetSoldierInCellCount(SoldierGroupType soldierGroupType) const
{
    const SoldierInCellCount* cell = GetSoldierInCellConfig(soldierGroupType);
    return cell ? cell->countInCell : 0;
}
