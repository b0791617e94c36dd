/*
 * Loads the soldier and upgrade condition tables and answers for levels, stats and prices from
 * them. Progress is kept in MilitaryData: a level for each soldier id, and the current epoch of
 * each type under the type's number as text. A question about a type's level or price goes through
 * FirstOfType, from the type to its epoch, to the first matching row and to the level of that id.
 * Init has to run before such questions, since it reads the rows and fills in the starting levels.
 */
#include "game/military/MilitaryManager.h"

#include "game/data/ConfigManager.h"
#include "game/data/CsvTable.h"
#include "game/data/MilitaryData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"

#include <algorithm>

namespace {

constexpr int levelsPerEpoch = 50, headerLines = 2;

// The stat formula counts from 1 at the first level of the soldier's epoch. In epoch 2, which
// begins at 50, level 50 becomes 1 and level 53 becomes 4.
int LevelWithinEpoch(const EachSoldierConfig_CSV& row, int level)
{
    return level - MilitaryManager::FirstLevelOfEpoch(row.epoch) + 1;
}

bool IsPlayersIn(const EachSoldierConfig_CSV& row, int epoch)
{
    return row.belongType == SoldierBelongType::Player && row.epoch == (epoch == -1 ? PlayerData::Get().epoch : epoch);
}

} // namespace

void MilitaryManager::Init()
{
    ReadTables();
    MilitaryData& record = MilitaryData::Get();
    // Insert leaves an entry that is already there, so recorded progress is kept and only soldiers
    // new to the record get a starting level.
    for (const auto& [id, row] : soldierConfigDict)
        record.soldierLevelDict.Insert(id, FirstLevelOfEpoch(row.epoch));
    // Cavalry and artillery begin with the second epoch.
    for (int type = 1; type <= typeCount; ++type)
        record.soldierTypeEpochDict.Insert(std::to_string(type), type <= 2 ? 1 : 2);
}

void MilitaryManager::ReadTables()
{
    // Without the tests for emptiness a second call would append all the upgrade conditions again.
    if (soldierConfigDict.empty())
        ReadSoldierConfig();
    if (soldierUpgradeConditionList.empty())
        ReadSoldierUpgradeConditionConfig();
}

// Epochs 1, 2 and 3 begin at levels 1, 50 and 100. Without the max the first would begin at 0, the
// level that also stands for an id without a record.
int MilitaryManager::FirstLevelOfEpoch(int epoch)
{
    return std::max(1, (epoch - 1) * levelsPerEpoch);
}

void MilitaryManager::ReadSoldierConfig()
{
    const bool isB = GameManager::Instance().numerical_abConfig == GameManager::NUMERICAL_B;
    for (const CsvRow& line :
         CsvTable::Load(isB ? "Config/Soldier/soldier_B" : "Config/Soldier/soldier", headerLines)) {
        const EachSoldierConfig_CSV row{.id = line.Text(0),
                                        .epoch = line.Int(1),
                                        .name = line.Text(2),
                                        .preSoldier = line.Text(3),
                                        .maxLevel = line.Int(4),
                                        .attack_base = line.Double(5),
                                        .attack_coe1 = line.Double(6),
                                        .attack_coe2 = line.Double(7),
                                        .hp_base = line.Double(8),
                                        .hp_coe1 = line.Double(9),
                                        .hp_coe2 = line.Double(10),
                                        .upgrade_base = line.Double(11),
                                        .upgrade_coe = line.Double(12),
                                        .repPopulation = line.Int(13),
                                        .type = line.Int(14),
                                        .populationLimit = line.Int(15),
                                        .belongType = line.Get<SoldierBelongType>(16)};
        // Ids have to be unique, because levels and lookups go by the id alone.
        if (!soldierConfigDict.Insert(row.id, row))
            line.Fail(0, "is given twice");
    }
}

void MilitaryManager::ReadSoldierUpgradeConditionConfig()
{
    // One line holds a condition for each of the four types: column 0 is shared, and a type has
    // two columns of its own, 1 and 2 for type 1, 5 and 6 for type 3. Column 0 and the second of
    // the pair are lowered by one as they are read, so a 50 in the table is compared as 49.
    const std::vector<CsvRow> lines = CsvTable::Load("Config/Soldier/soldierUpgradeCondition", headerLines);
    for (int type = 1; type <= typeCount; ++type)
        for (const CsvRow& line : lines)
            soldierUpgradeConditionList.push_back(
                {type, line.Int(0) - 1, line.Int(2 * type - 1), line.Int(2 * type) - 1});
}

const EachSoldierConfig_AssetItem* MilitaryManager::GetSoldierAssetItemConfigById(std::string_view id) const
{
    return ConfigManager::Instance().soldierConfig.soldierConfigMap.Find(id);
}

MilitaryManager::Ids MilitaryManager::GetAllSoldierIdByEpoch(int epoch) const
{
    Ids ids;
    for (const auto& [id, row] : soldierConfigDict)
        if (IsPlayersIn(row, epoch))
            ids.push_back(id);
    return ids;
}

MilitaryManager::Ids MilitaryManager::GetSoldierIdByTypeAndEpoch(int type, int epoch) const
{
    Ids ids = GetAllSoldierIdByEpoch(epoch);
    std::erase_if(ids, [&](const std::string& id) { return GetSoldierCsvConfigById(id).type != type; });
    return ids;
}

std::vector<int> MilitaryManager::GetAllSoldierTypeByEpoch(int epoch) const
{
    std::vector<int> types;
    // A type is listed once, at the place where its first row stands.
    for (const auto& [id, row] : soldierConfigDict)
        if (IsPlayersIn(row, epoch) && std::ranges::find(types, row.type) == types.end())
            types.push_back(row.type);
    return types;
}

int MilitaryManager::GetSoldierCountByEpoch(int epoch) const
{
    return int(std::ranges::count(soldierConfigDict, epoch, [](const auto& entry) { return entry.second.epoch; }));
}

int MilitaryManager::GetTotalEpoch() const
{
    // The last row speaks for the whole table, so the rows must end with the highest epoch, and
    // they must have been read.
    return soldierConfigDict.EntryAt(soldierConfigDict.size() - 1).second.epoch;
}

bool MilitaryManager::EpochIsUnlcok(int epoch)
{
    return PlayerData::Get().epoch >= epoch;
}

std::string_view MilitaryManager::GetSoldierNameByType(int type)
{
    constexpr std::string_view names[typeCount] = {"步兵", "弓兵", "骑兵", "炮兵"};
    return type >= 1 && type <= typeCount ? names[type - 1] : std::string_view();
}

int MilitaryManager::GetTypeEpoch(int type)
{
    return MilitaryData::Get().soldierTypeEpochDict.ValueOr(std::to_string(type), 0);
}

// The soldiers of a type in one epoch are trained together and share a level, so the first row can
// answer for all of them.
const EachSoldierConfig_CSV* MilitaryManager::FirstOfType(int type) const
{
    const int epoch = GetTypeEpoch(type);
    for (const auto& [id, row] : soldierConfigDict)
        if (row.type == type && row.epoch == epoch)
            return &row;
    Log::Warning("没有相同类型的士兵：{}", type);
    return nullptr;
}

int MilitaryManager::GetSoldierLevelByType(int type) const
{
    const EachSoldierConfig_CSV* row = FirstOfType(type);
    return row ? GetSoliderCurLevelById(row->id) : -1;
}

int MilitaryManager::GetSoldierBudgetByType(int type) const
{
    const EachSoldierConfig_CSV* row = FirstOfType(type);
    return row ? GetSoldierCurBudget(row->id) : -1;
}

int MilitaryManager::GetSoliderCurLevelById(std::string_view id)
{
    return MilitaryData::Get().soldierLevelDict.ValueOr(id, 0);
}

int64_t MilitaryManager::GetSoldierHpByLevel(std::string_view id, int level) const
{
    const EachSoldierConfig_CSV* row = soldierConfigDict.Find(id);
    return row ? GetResultByFormula(LevelWithinEpoch(*row, level), row->hp_base, row->hp_coe1, row->hp_coe2) : 0;
}

int64_t MilitaryManager::GetSoldierAttackByLevel(std::string_view id, int level) const
{
    const EachSoldierConfig_CSV* row = soldierConfigDict.Find(id);
    return row ? GetResultByFormula(LevelWithinEpoch(*row, level), row->attack_base, row->attack_coe1, row->attack_coe2)
               : 0;
}

int64_t MilitaryManager::GetSoliderCurHp(std::string_view id) const
{
    return GetSoldierHpByLevel(id, GetSoliderCurLevelById(id));
}

int64_t MilitaryManager::GetSoldierCurAttack(std::string_view id) const
{
    return GetSoldierAttackByLevel(id, GetSoliderCurLevelById(id));
}

int64_t MilitaryManager::GetSoliderLastHp(std::string_view id) const
{
    const int level = GetSoliderCurLevelById(id);
    // An id without a record has level 0 and gets 0 here, instead of the formula's answer for
    // level -1.
    return level < 1 ? 0 : GetSoldierHpByLevel(id, level - 1);
}

int64_t MilitaryManager::GetSoldierLastAttack(std::string_view id) const
{
    const int level = GetSoliderCurLevelById(id);
    return level < 1 ? 0 : GetSoldierAttackByLevel(id, level - 1);
}

// Takes the level as recorded, not the level within the epoch, because the price formula does its
// own wrapping. Unlike the stats, it throws for an unknown id.
int MilitaryManager::GetCostBudgetByLevel(std::string_view id, int level) const
{
    const EachSoldierConfig_CSV& row = GetSoldierCsvConfigById(id);
    return GetResultByFormula(level, row.upgrade_base, row.upgrade_coe);
}

// Both formulas work in single precision, rounding after each step; the tables are tuned to that.
int MilitaryManager::GetResultByFormula(int level, double base, double coe)
{
    // The price climbs by coe a level and falls back to base with each epoch. With base 100 and
    // coe 20, level 49 costs 48 * 20 + 100 = 1060, levels 50 and 51 cost 100, and level 52 costs
    // 120. The max is for levels such as 50, where the remainder less one is -1.
    const float steps = float(std::max(0, level % levelsPerEpoch - 1)) * float(coe);
    return int(std::floor(steps + float(base)));
}

int64_t MilitaryManager::GetResultByFormula(int level, double base, double coe1, double coe2)
{
    // Converting a float beyond the range of int64_t is undefined, so the sum is held to a bound
    // well inside it first. For base 100, coe1 1.5 and coe2 5, level 3 gives 100 * 1.5^2 + 2 * 5 =
    // 235, and level 1 gives the base itself.
    constexpr float largest = 1e18f;
    const float steps = float(level - 1);
    const float linear = steps * float(coe2), growing = std::pow(float(coe1), steps) * float(base);
    return int64_t(std::clamp(linear + growing, -largest, largest));
}
