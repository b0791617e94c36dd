#pragma once

#include "game/data/SaveJsonData.h"

// What the player has done and claimed today.
class DailyMissionData : public SaveRecord<DailyMissionData> {
public:
    static constexpr std::string_view fileName = "DailyMissionData.json";

    // These add the entries that are missing, as not claimed.
    void InitMissionStateDict();
    void InitTreasureStateDict();
    // Up to the last chest's threshold. Saves.
    void AddLiveness(int points);

    int liveness = 0;
    // In the order of DailyMissonType.
    int intensifyCount = 0;
    int upgradePopulationCount = 0, upgradeAgricultureCount = 0, upgradeIndustryCount = 0, upgradeTrafficCount = 0;
    int upgradeEnergyCount = 0, upgradePoliticsCount = 0, upgradeMedicalCount = 0, upgradeEntertainmentCount = 0;
    int upgradeCultureCount = 0, upgradeResearchCount = 0;
    int advanceCount = 0, closeCount = 0, upgradeCount = 0, defeatEnemyCount = 0, harvestCarrotCount = 0;
    // What is claimed, by the name of the mission's type and by the chest's number from "1".
    OrderedMap<std::string, bool> missionStateDict, treasureStateDict;

private:
    void RecordFields(FieldList& fields) override;
};
