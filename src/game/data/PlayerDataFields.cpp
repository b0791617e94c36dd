// How PlayerData is stored, what a new player starts with and what a stored one must satisfy.

#include "engine/platform/DateTime.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"

#include <cmath>

// Ties together the three steps a player record goes through: listing the members that are stored,
// filling in a new player's values and checking what was read. SaveDataMgr's decoding reads a
// stored file through the field list and then runs Validate, so the checks see the values the file
// supplied. The starting values have to pass the same checks, since a new player's file is decoded
// like any other on a later start.
void PlayerData::RecordFields(FieldList& fields)
{
    FIELDS(isFirstLoaded, _power, _totalPower, lastDayOfYear, nextDailyRefresh, objectLevel, offlineTime, dayOfYear,
           intensifyDic, equipmentDic, unlockEquipDic, lastTechnologyTime, cacheTechnologyDuration, RevolutionBonus,
           cacheRevolutionBonus, unlockTechnology, revolutionCDCount, technologyLiveTime, cacheThresholdPerSec,
           lastThresholdTotalAdd, cacheThresholdTotalAdd, skipThresholdCount, hasSkipTheThreshold, canSkipThreshold);
    FIELDS(registerTime, regTime, industryUnlock, allLevelUpUnlock, projectEvolve, levelUpTimes, rewardAdCount,
           adFreeCount, armsUpgradeCount, industryMedicineAdd, diamand, diamond, budget, headiconBytes, portraitPath,
           language, epoch, powerPerMult, offlineDoubleReward, offlineDoubleRewardBeginTime, musicSwitch, soundSwitch,
           industryRate, revolutionCount, enableRevolution, isAdFree, lastDoubleBenefitTime, cacheBenefitTime);
    FIELDS(hasCallNotification, inRevolution, RevolutionSucCache, objectUnlockState, finishSurvey,
           finishClickHeadiconBtn, unlockGiantAddition, inGameTime, total_active_days, have_seen_ad_num,
           have_seen_inter_num, missionCount, UpgradeMode, isFirstStart, industryCostData, industryUnlockAddition,
           equipmentAddition, intensifyAddition, deviceId, userId, userName, userAvatar, zumiUserId, isRealNameVerified,
           requestUrl, inForcingRevolution, BattleTimeScale, lastResetDay, redeemAsker, redeemClaims);
}

void PlayerData::SetDefaults()
{
    const Config& config = Config::Get();
    // Power is held as text, which is why the config's number is converted here and Validate
    // checks that the text is a number.
    _power = _totalPower = std::to_string(config.BasePower);
    // Validate demands exactly this many levels. The first industry then starts at level 1 and the
    // others at 0, giving 1, 0, 0 and so on.
    objectLevel.assign(Config::industryCount, 0);
    objectLevel.front() = 1;
    // Copied after the first level is set, so the first industry's entry is 1 here too.
    industryUnlock = objectLevel;
    epoch = 1;
    cacheRevolutionBonus = std::to_string(config.RevolutionConstant_f);
}

void PlayerData::Validate() const
{
    RequireNumberText(_power, "_power");
    // Runs after the text has been checked as a number, because it parses it. Zero passes and a
    // negative power does not.
    Require(BigNumber(0) <= BigNumber::Parse(_power), "_power");
    RequireNumberText(_totalPower, "_totalPower");
    RequireNumberText(RevolutionBonus, "RevolutionBonus");
    RequireNumberText(cacheRevolutionBonus, "cacheRevolutionBonus");
    RequireNumberText(cacheThresholdPerSec, "cacheThresholdPerSec");
    // An empty text is accepted and means that there is no value to check.
    if (!offlineDoubleReward.empty())
        RequireNumberText(offlineDoubleReward, "offlineDoubleReward");
    for (const auto& [key, cost] : industryCostData)
        RequireNumberText(cost, "industryCostData");

    RequireTimeText(offlineTime, "offlineTime");
    RequireTimeText(lastTechnologyTime, "lastTechnologyTime");
    RequireTimeText(offlineDoubleRewardBeginTime, "offlineDoubleRewardBeginTime");
    RequireTimeText(lastDoubleBenefitTime, "lastDoubleBenefitTime");
    Require(lastResetDay.empty() || DateTime::ParseIso(lastResetDay), "lastResetDay");

    // Rejects NaN and infinity in a map of factors; an empty map passes.
    const auto requireFinite = [this](const OrderedMap<std::string, double>& factors, std::string_view field) {
        for (const auto& [key, factor] : factors)
            Require(std::isfinite(factor), field);
    };
    requireFinite(projectEvolve, "projectEvolve");
    requireFinite(industryUnlockAddition, "industryUnlockAddition");
    requireFinite(equipmentAddition, "equipmentAddition");
    // This map is one level deeper, so each inner map is checked on its own.
    for (const auto& [kind, factors] : intensifyAddition)
        requireFinite(factors, "intensifyAddition");
    Require(std::isfinite(industryRate), "industryRate");
    Require(std::isfinite(inGameTime), "inGameTime");

    // The size is compared first, because the minimum of an empty list is undefined.
    Require(objectLevel.size() == Config::industryCount && std::ranges::min(objectLevel) >= 0, "objectLevel");
    // A shorter list is accepted here, unlike objectLevel.
    Require(industryUnlock.size() <= Config::industryCount, "industryUnlock");
    // These ids count from 1, so industryCount itself is valid and 0 is not.
    for (const int id : RevolutionSucCache)
        RequireWithin(id, 1, Config::industryCount, "RevolutionSucCache");
    Require(diamond >= 0, "diamond");
    Require(budget >= 0, "budget");
    Require(unlockTechnology >= 0, "unlockTechnology");
    Require(skipThresholdCount >= 0, "skipThresholdCount");
    Require(FindMember(UpgradeMode), "UpgradeMode");
    Require(ParseEnum<Language>(language).has_value(), "language");
    RequireWithin(BattleTimeScale, 0, 1, "BattleTimeScale");

    // The table has one epoch more than can be entered. Lowering openEpochLevel must not make a good save bad.
    const int lastEpoch = int(ConfigManager::Instance().epochConfig.size()) - 1;
    // With 10 rows lastEpoch is 9, so if openEpochLevel drops from 8 to 6, a save at epoch 8 still
    // passes.
    RequireWithin(epoch, 1, std::max(lastEpoch, Config::Get().openEpochLevel), "epoch");
}
