#pragma once

#include "game/data/Rows.h"
#include "game/economy/Equipment.h"
#include "game/economy/Intensify.h"
#include "game/economy/MedicineInfo.h"
#include "game/economy/Milestones.h"
#include "game/economy/ObjectCap.h"
#include "game/online/WorldBossReward.h"
#include "protocol/ArenaConfig.h"

#include <array>

struct StageReward {
    void Fields(FieldList& fields) { FIELDS(stageLevel, RewardType, rewardPar); }

    std::string stageLevel, RewardType, rewardPar;
};

// The switches, thresholds, constants and lists of "Config/Config". Times are in seconds. A run changes nothing in it
// but openCheatButton, openShadow and openHigtFrameRate.
struct Config {
    static constexpr int industryCount = 10;

    // The one that ConfigManager holds.
    static Config& Get();

    void Fields(FieldList& fields);

    // The last war level and epoch that are open to the player.
    int openWarLevel = 0, openEpochLevel = 0;
    bool useGuide = false, usePlot = false, useComics = false;
    bool unlockAll = false, openCheatButton = false, haveEnemy = false;
    bool openShadow = false, openHigtFrameRate = false;
    bool openConsole = false, openAccount = false, openActivity = true;
    float SceneCameraResolutionRatio = 0.9f;

    // In industries unlocked.
    int unlockResearchCondition = 0, unlockWarCondition = 0, unlockMilitaryCondition = 0, unlockHistoryCondition = 0;
    int unlockGiantCondition = 0, unlockDoubleBenefitCondition = 0, unlockDMCondition = 0, unlockMMCondition = 0;
    // In war levels reached.
    int unlockArenaCondition = 0, unlockWorldCondition = 0, unlockBossCondition = 0, unlockSurveyCondition = 0;
    int unlockMealCondition = 0, unlockSigninCondition = 0;

    int BasePower = 1000;
    // The cool-down of a revolution, and how often a day an advert may skip it.
    int TechnologyResetTime = 10800, TechnologyCDLimit = 3;
    int DoubleBenefitTime = 21600;
    // Threshold n is 10^RevolutionStartUnit × RevolutionThresholdScale^n.
    int RevolutionStartUnit = 12, RevolutionThresholdScale = 4;
    int RevolutionConstant_T0 = 2169, RevolutionConstant_f = 2, RevolutionConstant_F = 4;
    int RevolutionConstantLimit = 10800, RevolutionConstantThresholdScale = 4;
    double RevolutionConstantV1 = 0.013;
    int offlineMinTime = 0, offlineLimitTime = 21600, offlineDoubleTime_again = 0;

    // By epoch - 1.
    std::vector<float> cameraHeight;
    Rows<MedicineInfo> MedicineInfos;
    // The word of 10^4k is at k - 1.
    std::vector<std::string> moneyUnit;
    int awardDiamond = 0;
    // The most levels that one press buys beyond the last milestone.
    int maxLevelUp = 2000;
    float forcingRevolutionTime = 86400;

    Rows<ObjectCap> ObjectCaps;
    // By industry id - 1. The file calls them ObjectLevelAdd_1 to ObjectLevelAdd_10.
    std::array<Rows<ObjectLevelAdd>, industryCount> ObjectLevelAdds;
    Rows<AllLevelUp> AllLevelUps;
    Rows<Intensify> Intensifies;
    Rows<StageReward> StageRewards;
    Rows<Equipment> Equipments;
    Rows<ArenaStore> Stores;
    Rows<ArenaRankConfig> RankConfigs;
    Rows<ProjectEvolve> Evolves;
    WorldBossReward BossReward;
    Rows<WorldBossRankReward> BossRankRewards;
};
