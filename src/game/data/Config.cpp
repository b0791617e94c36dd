/*
 * Gives access to the one Config that ConfigManager holds and ties its members to the names in the
 * configuration file. Get returns a reference, so a switch changed through it is changed for
 * everyone who reads it.
 */
#include "game/data/Config.h"

#include "game/data/ConfigManager.h"

Config& Config::Get()
{
    return ConfigManager::Instance().Config;
}

void Config::Fields(FieldList& fields)
{
    FIELDS(openWarLevel, openEpochLevel, useGuide, usePlot, useComics, unlockAll, openCheatButton, haveEnemy,
           openShadow, openHigtFrameRate, openConsole, openAccount, openActivity, SceneCameraResolutionRatio);
    FIELDS(unlockResearchCondition, unlockWarCondition, unlockMilitaryCondition, unlockHistoryCondition,
           unlockGiantCondition, unlockDoubleBenefitCondition, unlockDMCondition, unlockMMCondition,
           unlockArenaCondition, unlockWorldCondition, unlockBossCondition, unlockSurveyCondition, unlockMealCondition,
           unlockSigninCondition);
    FIELDS(BasePower, TechnologyResetTime, TechnologyCDLimit, DoubleBenefitTime, RevolutionStartUnit,
           RevolutionConstant_T0, RevolutionThresholdScale, RevolutionConstant_f, RevolutionConstant_F,
           RevolutionConstantLimit, RevolutionConstantThresholdScale, RevolutionConstantV1, offlineMinTime,
           offlineLimitTime, offlineDoubleTime_again);
    FIELDS(cameraHeight, MedicineInfos, moneyUnit, awardDiamond, maxLevelUp, forcingRevolutionTime, ObjectCaps);

    // The file has one list per industry, while the code keeps them in one array, so the names are
    // paired by position: "ObjectLevelAdd_1" fills ObjectLevelAdds[0], for industry 1. If
    // industryCount grows, a name must be added here, because the compiler fills the missing ones
    // with empty names without an error.
    static constexpr std::string_view milestoneLists[industryCount] = {
        "ObjectLevelAdd_1", "ObjectLevelAdd_2", "ObjectLevelAdd_3", "ObjectLevelAdd_4", "ObjectLevelAdd_5",
        "ObjectLevelAdd_6", "ObjectLevelAdd_7", "ObjectLevelAdd_8", "ObjectLevelAdd_9", "ObjectLevelAdd_10"};
    for (int i = 0; i < industryCount; ++i)
        fields.Add(milestoneLists[i], ObjectLevelAdds[i]);

    FIELDS(AllLevelUps, Intensifies, StageRewards, Equipments, Stores, RankConfigs, Evolves, BossReward,
           BossRankRewards);
}
