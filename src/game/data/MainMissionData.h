#pragma once

#include "game/data/SaveJsonData.h"

// The progress of the main missions.
class MainMissionData : public SaveRecord<MainMissionData> {
public:
    static constexpr std::string_view fileName = "MainMissionData.json";

    // In this epoch.
    int techCount = 0, revolutionCount = 0, unlockMiracleCount = 0;
    // Carried over from the epochs before.
    int extraTechCount = 0, extraRevolutionCount = 0, extraUnlockMiracleCount = 0;
    // In all.
    int passLevelCount = 0, maxLevelSoldierCount = 0;

private:
    void RecordFields(FieldList& fields) override
    {
        FIELDS(techCount, revolutionCount, unlockMiracleCount, extraTechCount, extraRevolutionCount,
               extraUnlockMiracleCount, passLevelCount, maxLevelSoldierCount);
    }
};
