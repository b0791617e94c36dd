#pragma once

#include "game/core/BigNumber.h"
#include "game/core/Language.h"
#include "game/data/SaveJsonData.h"
#include "game/economy/UpgradeMode.h"

struct ActivityUserData;

// A redeem code sent to the server, from before its request left until its answer is paid (see ServerClaim).
struct RedeemClaim {
    void Fields(FieldList& fields) { FIELDS(key, code); }

    std::string key, code;
};

// The main record: currencies, industries, revolutions, settings and counters. Large numbers are BigNumber texts, whose
// live values GameManager holds; moments are SavedTime texts; an industry's key is GameManager::parseKey. An operation
// saves only where that is said.
class PlayerData : public SaveRecord<PlayerData> {
public:
    static constexpr std::string_view fileName = "PlayerData.json";

    void Validate() const override;

    // These save, tell the main screen's counters and report `method`. A negative amount, or a spending that the
    // balance does not cover, changes nothing and is logged as an error (see BalanceAllows); ConsumeDiamonds refuses
    // an uncovered spending quietly, for callers that offer it to see whether it is paid for.
    void GainDiaond(int amount, std::string_view method);
    void ConsumeDiamond(int amount, std::string_view method);
    bool ConsumeDiamonds(int amount, std::string_view method);
    void GainBudget(int amount, std::string_view method);
    bool ConsumeBudget(int amount, std::string_view method);

    int getIndustryLevel(int id) const { return objectLevel.at(id - 1); }
    // The level of the last milestone that the industry took.
    int getIndustryUnlock(int id) const;
    void setIndustryUnlock(int id, int level);
    int lastUnlockAllLevelUp() const { return allLevelUpUnlock.empty() ? 0 : allLevelUpUnlock.back(); }
    double getProjectEvolve(int id) const;
    // Keeps the highest cost that each industry has reached.
    void WriteIndustryCost();

    // Whether an industry may be unlocked: the last two wait for war levels. RecordUnlockState saves.
    void InitObjectUnlockState();
    bool GetUnlockState(int objectId) const;
    void RecordUnlockState();
    std::string GetUnlockCondition(int id) const;

    // The seconds left of the revolution's cool-down.
    float getTechnologyResetTime() const;
    double getOfflineTime() const;
    BigNumber getRevolutionBonus() const;
    BigNumber getCacheRevolutionBonus() const;
    void RevolutionBonusAdd(BigNumber add);
    // The total power at which a revolution becomes possible, now and `more` steps on.
    BigNumber getNextRevolutionPower() const;
    BigNumber forceGetNextRevolutionPower(int more) const;
    BigNumber getLastPowerPerSec() const;
    // Ends a revolution step, by skipping its threshold or by a revolution. Saves.
    void raiseTechnologyLevel(bool jump);
    void switchRevolutionState(bool enable) { enableRevolution = enable; }

    // After a new epoch is entered, each industry turns over once.
    void EnterNewEpoch();
    void RefreshIndustryRevolution(int id);

    // These two save.
    void SaveUser(const ActivityUserData& data);
    void SetLanguage(Language value);
    // Sets zumiUserId, once.
    void SetUserId(std::string_view id);

    bool isFirstLoaded = true;
    std::string _power = "0", _totalPower = "0";
    int lastDayOfYear = -1;
    bool nextDailyRefresh = false;
    // By industry id - 1; 0 is locked.
    std::vector<int> objectLevel;
    std::string offlineTime = "0";
    int dayOfYear = -1;
    // The ids of the research bought, of the miracles activated, and of those found but not activated.
    std::vector<int> intensifyDic, equipmentDic, unlockEquipDic;
    std::string lastTechnologyTime = "0";
    int cacheTechnologyDuration = 0;
    std::string RevolutionBonus = "1", cacheRevolutionBonus = "2";
    // The number of the current revolution threshold.
    int unlockTechnology = 0;
    int revolutionCDCount = 0, technologyLiveTime = 0;
    std::string cacheThresholdPerSec = "1", lastThresholdTotalAdd = "1", cacheThresholdTotalAdd = "0";
    int skipThresholdCount = 0;
    bool hasSkipTheThreshold = false, canSkipThreshold = false;
    int64_t registerTime = 0;
    std::string regTime;
    std::vector<int> industryUnlock, allLevelUpUnlock;
    OrderedMap<std::string, double> projectEvolve;
    int levelUpTimes = 0, rewardAdCount = 0, adFreeCount = 0, armsUpgradeCount = 0;
    int industryMedicineAdd = 1;
    // Not the balance: that is `diamond`.
    int diamand = 10000;
    int diamond = 0;
    // Iron.
    int budget = 0;
    std::vector<int> headiconBytes;
    std::string portraitPath = "Sprites/Soldier/A1";
    std::string language = "EN";
    int epoch = 0;
    int powerPerMult = 1;
    std::string offlineDoubleReward, offlineDoubleRewardBeginTime = "0";
    int musicSwitch = 1, soundSwitch = 1;
    double industryRate = 1;
    int revolutionCount = 0;
    bool enableRevolution = true, isAdFree = false;
    std::string lastDoubleBenefitTime = "0";
    int cacheBenefitTime = 0;
    bool hasCallNotification = false;
    // The industries are turning over to a new epoch, and these have done so.
    bool inRevolution = false;
    std::vector<int> RevolutionSucCache;
    OrderedMap<std::string, bool> objectUnlockState;
    bool finishSurvey = false, finishClickHeadiconBtn = false, unlockGiantAddition = false;
    double inGameTime = 0;
    int total_active_days = 0, have_seen_ad_num = 0, have_seen_inter_num = 0, missionCount = 0;
    ::UpgradeMode UpgradeMode = ::UpgradeMode::Single;
    // The opening comic has been seen to its end.
    bool isFirstStart = false;
    OrderedMap<std::string, std::string> industryCostData;
    // The multipliers of milestones and miracles by industry, and of research by kind and industry.
    OrderedMap<std::string, double> industryUnlockAddition, equipmentAddition;
    OrderedMap<std::string, OrderedMap<std::string, double>> intensifyAddition;
    std::string deviceId, userId, userName, userAvatar, zumiUserId;
    // Who asks the server for redeem codes, made at the first one, and the codes sent whose answers are not paid yet.
    std::string redeemAsker;
    std::vector<RedeemClaim> redeemClaims;
    bool isRealNameVerified = false;
    std::string requestUrl;
    bool inForcingRevolution = false;
    // The index of the battle speed chosen.
    int BattleTimeScale = 0;
    // The game day of the last daily reset, as "yyyy-MM-dd". Empty until the first check.
    std::string lastResetDay;

private:
    void RecordFields(FieldList& fields) override;
    void SetDefaults() override;
    bool ChangeDiamond(int amount, bool add, std::string_view method);
};
