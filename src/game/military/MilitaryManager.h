#pragma once

#include "game/core/MonoSingleton.h"
#include "game/military/SoldierConfig.h"

// The roster of soldiers. A military type is 1 to 4: infantry, archers, cavalry, artillery. Each fields the soldiers of
// an epoch of its own, and all of those share one level.
class MilitaryManager : public MonoSingleton<MilitaryManager> {
public:
    using Ids = std::vector<std::string>;

    static constexpr int typeCount = 4;

    // MilitaryManager.cpp: the tables and their arithmetic. An epoch of -1 is the player's.

    // Reads the tables, the first time, and gives the record the levels and epochs that it lacks.
    void Init();
    // Reads the tables, the first time, and touches no record.
    void ReadTables();
    // The level at which the soldiers of an epoch begin, and below which their stats go wrong.
    static int FirstLevelOfEpoch(int epoch);

    // Throws for an id that is not in the table.
    const EachSoldierConfig_CSV& GetSoldierCsvConfigById(std::string_view id) const { return soldierConfigDict.at(id); }
    // Null for an id that is not listed.
    const EachSoldierConfig_AssetItem* GetSoldierAssetItemConfigById(std::string_view id) const;
    // These list the player's soldiers, in table order.
    Ids GetAllSoldierIdByEpoch(int epoch) const;
    Ids GetSoldierIdByTypeAndEpoch(int type, int epoch) const;
    Ids GetSameTypeSoldierIdByType(int type) const { return GetSoldierIdByTypeAndEpoch(type, -1); }
    std::vector<int> GetAllSoldierTypeByEpoch(int epoch) const;
    int GetSoldierTypeCountByEpoch(int epoch = -1) const { return int(GetAllSoldierTypeByEpoch(epoch).size()); }
    // Of both sides.
    int GetSoldierCountByEpoch(int epoch) const;
    int GetTotalEpoch() const;
    static bool EpochIsUnlcok(int epoch);
    // A word's key; empty for a number that is no type.
    static std::string_view GetSoldierNameByType(int type);
    static int GetTypeEpoch(int type);

    // Both warn and answer -1 for a type without soldiers. The price is that before the giants' reduction.
    int GetSoldierLevelByType(int type) const;
    int GetSoldierBudgetByType(int type) const;

    static int GetSoliderCurLevelById(std::string_view id);
    // 0 for an id that is not in the table.
    int64_t GetSoldierHpByLevel(std::string_view id, int level) const;
    int64_t GetSoldierAttackByLevel(std::string_view id, int level) const;
    int64_t GetSoliderCurHp(std::string_view id) const;
    int64_t GetSoldierCurAttack(std::string_view id) const;
    int64_t GetSoliderLastHp(std::string_view id) const;
    int64_t GetSoldierLastAttack(std::string_view id) const;
    int GetCostBudgetByLevel(std::string_view id, int level) const;
    int GetSoldierCurBudget(std::string_view id) const { return GetCostBudgetByLevel(id, GetSoliderCurLevelById(id)); }
    static int GetResultByFormula(int level, double base, double coe);
    static int64_t GetResultByFormula(int level, double base, double coe1, double coe2);

    // MilitaryManagerUpgrades.cpp: training and evolving.

    bool IsMaxLevel(int type) const;
    // The player is in a later epoch than the type.
    static bool IsReachEpoch(int type);
    // For the price before the giants' reduction.
    bool BudgetEnough(int type) const;
    bool ReachUpgradeCondition(int type) const;
    std::string GetSoldierUpgradeConditionSignStr(int type) const;

    static float GetUpgradeConsumeReducePercent(int type);
    int GetReducedBudgetByType(int type) const;
    static double GetUpgradeFreeProb(int type);
    static double GetUpgradeMultProb(int type);
    static int GetUpgradeExtraLevel(int type);

    // Extra levels that would pass the last are dropped. False, with nothing changed and an error logged, when the
    // iron does not cover a training that is not free: the caller should have made sure of it.
    bool LevelUpgrade(int type, bool isFree, int extraLevel);
    // The type goes on to the soldiers of its next epoch.
    void Evolve(int type);

    // Whether it can be trained or evolved now. Asked every frame.
    bool CanAct(int type) const;
    bool HaveCanUpgrade() const;
    void RefreshRedPoint() const;

    OrderedMap<std::string, EachSoldierConfig_CSV> soldierConfigDict;
    std::vector<SoldierUpgradeConfig_CSV> soldierUpgradeConditionList;

private:
    void ReadSoldierConfig();
    void ReadSoldierUpgradeConditionConfig();
    // The first row of the type in its epoch, or null with a warning.
    const EachSoldierConfig_CSV* FirstOfType(int type) const;
};
