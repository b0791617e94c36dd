/*
 * Fills the claim tables with their unclaimed entries and adds up the day's liveness points. Both
 * the mission names and the limit on the points come from ConfigManager, so its daily mission
 * content must be loaded before these are used.
 */
#include "game/data/DailyMissionData.h"

#include "game/data/ConfigManager.h"
#include "game/economy/GameManager.h"

void DailyMissionData::RecordFields(FieldList& fields)
{
    FIELDS(liveness, intensifyCount, upgradePopulationCount, upgradeAgricultureCount, upgradeIndustryCount,
           upgradeTrafficCount, upgradeEnergyCount, upgradePoliticsCount, upgradeMedicalCount,
           upgradeEntertainmentCount, upgradeCultureCount, upgradeResearchCount, advanceCount, closeCount, upgradeCount,
           defeatEnemyCount, harvestCarrotCount, missionStateDict, treasureStateDict);
}

void DailyMissionData::InitMissionStateDict()
{
    for (const auto& [type, mission] : ConfigManager::Instance().dailyMissionConfig.dailyMissionDict)
        missionStateDict.Insert(NameOf(type), false);
}

void DailyMissionData::InitTreasureStateDict()
{
    constexpr int chestCount = 5;
    for (int chest = 1; chest <= chestCount; ++chest)
        treasureStateDict.Insert(std::to_string(chest), false);
}

void DailyMissionData::AddLiveness(int points)
{
    // The last threshold is the cap: if it is 100, then 95 plus 10 gives 100. The list must not be
    // empty.
    liveness = std::min(liveness + points, ConfigManager::Instance().dailyMissionConfig.liveness.back());
    GameManager::Save();
}
