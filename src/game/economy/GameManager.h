#pragma once

#include "engine/base/Event.h"
#include "engine/platform/DateTime.h"
#include "game/core/BigNumber.h"
#include "game/core/DontDestroy.h"
#include "game/economy/Intensify.h"
#include "game/economy/Milestones.h"
#include "game/progression/DailyMissonType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ActivityData;
class ArenaData;
class CardData;
class ClueData;
class DailyMissionData;
class GuideData;
class LastFormationSave;
class MainMissionData;
class MealData;
class MilitaryData;
class PlayerData;
class PlotData;
class SigninData;
class WarData;

// The heart of the game: it boots it, holds the live values of the economy, pays the income once a second and saves.
// Its source is split by subject, in the files that the sections below name.
struct GroupSerializeData;
struct RobotData;

class GameManager : public DontDestroy<GameManager> {
public:
    enum class CheatType { OneHourPower, SixHourPower, OneYear };

    static constexpr std::string_view WIN_DIAMOND_AB_KEY = "WIN_DIAMOND", WIN_DIAMOND_A = "A", WIN_DIAMOND_B = "B";
    static constexpr std::string_view NUMERICAL_AB_KEY = "NUMERICAL", NUMERICAL_A = "A", NUMERICAL_B = "B";

    // GameManager.cpp: saving and the currencies.

    // Writes the records that changed, but for the last formation, as one set: at the end of this frame, or at once
    // between frames. So a claim and the grant that the same frame begins are written together, in whichever order the
    // handler made them. While a payment is owed nothing is written, and a kill loses the claim along with the reward,
    // which the player may claim again; a save that has waited a few seconds has the payments made early. A failure is
    // logged, and the next call tries again.
    static void Save();
    // The same without waiting for the payments owed, which it makes at once: for what the server has already taken or
    // charged, which a kill must not lose.
    static void SaveWithoutWaiting();
    void StartPower();
    static void PlayMainMusic();
    void GetPower(BigNumber power, const Action& callback = {}, std::string_view reason = {});
    // False, and nothing changes, when too little is held. The callback runs once the price is taken.
    bool CostPower(BigNumber cost, const Action& callback = {}, std::string_view reason = {});
    void AddHourPower(int hours);
    void AddSecondPower(int seconds, std::string_view reason = {});
    // Unlike PlayerData's operations, these two leave the main screen's counter to the caller.
    void GetDiamand(int amount, std::string_view reason);
    bool CostDiamand(int amount, const Action& callback, std::string_view reason);
    // The caller saves.
    void AddIndustryMedicine(int value);
    void DoCheat(CheatType type);
    // The mission that counts this industry's upgrades.
    static DailyMissonType GetDailyMissionTypeById(int id);

    // GameManagerAward.cpp: icons that fly between two points of the world.

    // Both set InCliam, and with `autoSetState` clear it after the callback. A `siblingIndex` of -1 puts the icons
    // last. The callback runs exactly once, on quitting at the latest, and may outlive its panel: pass a PendingGrant,
    // or wrap it in WhileAlive. The first form scatters the icons, the second makes them hop.
    void ShowAwardEffect(Vec3 startPos, Vec3 targetPos, Ref<Node> parent, std::string_view prefabName, int siblingIndex,
                         int num, Action callback, float duration, bool autoSetState);
    void ShowAwardEffect_TargetPos(Vec3 startPos, Vec3 targetPos, Ref<Node> parent, std::string_view prefabName,
                                   int siblingIndex, int num, Action callback, float duration, bool autoSetState);

    // GameManagerBoot.cpp: from launch to quitting.

    // Loads the records, which needs the configuration.
    void LoadData();
    // Stops the income, forgets the live values without saving them, and closes the features' managers.
    void clearGame();

    // GameManagerIncome.cpp: the multipliers.

    // An industry's key in the multiplier stores; id 0 stands for all.
    static std::string parseKey(int id);
    // Neither saves nor notifies.
    void ReCalculatePower();
    // The stores of milestones, miracles and research.
    void powerObjectAddMultiply(int id, double num);
    double getPowerObjectAdd(int id) const;
    void equipmentAddMultiply(int id, double num);
    double getEquipmentAdd(int id) const;
    void intensifyAddMultiply(IntensifyType type, int id, double num);
    double getIntensifyAdd(IntensifyType type, int id) const;
    // Each rebuilds its store from the player's progress, but only an empty one.
    void ReCalculatePowerAdd();
    void ReCalculateEquipmentPowerAdd();
    void ReCalculateIntensifyPowerAdd();

    // GameManagerLevels.cpp: levels and milestones.

    // Adds levels that are paid for, with all that follows from them; 0 levels takes the milestone that waits for a
    // press. Answers whether a bonus was taken. Without one, the caller recomputes the income, as CostPower does.
    bool UpgradeObjectLevel(int id, int levelUp);
    // Only moves the level and its price.
    void industryUpgrade(int id, int levels);
    // Takes the automatic milestones above curLevel and up to nextLevel that no waiting one blocks.
    bool CheckIndustryUnlock(int id, int curLevel, int nextLevel);
    void UnlockIndustryLevelUp(int id, int level);
    const AllLevelUp& UnlockAllLevelUp(int level);

    // GameManagerResearch.cpp: research and miracles.

    // A whole purchase: price, effect, missions and miracles, then the callback. False, and nothing changes, when the
    // row is bought already or too dear.
    bool BuyIntensify(int id, const Action& callback = {});
    // Only the effect. The caller saves.
    void getIntensify(int id);
    // Records a miracle as found, and activates one.
    void getEquipment(int id);
    void gainEquipment(int id);
    // Found or activated.
    int GetUnlockMiracleCount() const;

    // GameManagerOffline.cpp: absences and double income.

    void ShowOfflinePanel();
    // Whether the player has been away long enough for a reward.
    bool IsOfflineRewardDue() const;
    // The whole time away, never negative.
    double getOfflineTime() const;
    // Splits the time away that counts into seconds of double income, which it answers, and normal ones.
    float GetDoubleBenefitOfflineTime(float& normal) const;
    BigNumber GetOfflineReward() const;
    // Pays for the absence and ends it, in one save.
    void CollectOfflineReward(BigNumber amount, const Action& callback = {}, std::string_view reason = {});
    float GetDoubleBenefitRestTime() const;
    // Starts or lengthens the window, and saves. The caller recomputes the income.
    void SyncDoubleBenefitTime();
    double GetDoubleOfflineRewardRestTime() const;

    // GameManagerRevolution.cpp: progress toward the next revolution.

    // Splits a gain into the seconds that it stands for between one threshold and the next.
    std::vector<int> checkThresholdTime(BigNumber power);
    void AddRevolutionData(int second);
    // A revolution needs both: enough power gained, and the cool-down over.
    bool IsRevolutionEarned() const;
    bool IsRevolutionCoolingDown() const;
    // The three steps of a revolution, each of which saves: as its reel starts, as it stops, and as the result is
    // closed. Whoever begins one owes the other two.
    void BeginRevolution();
    void ApplyRevolution(bool isSuper);
    void CompleteRevolution();
    // Starts the cool-down, recomputes the income and saves.
    void SyncTechnologyTime();
    // For an advert, a few times a day.
    int RevolutionSkipsLeft() const;
    void SkipRevolutionCooldown();

    // GameManagerRobots.cpp: developer tools that place, list and take away the arena's robots. No screen offers them,
    // and the server answers them only when its setting allows.

    // `score` is a decimal whole number; `cbk` hears "" once the robot stands, else why not.
    void UploadRobot(const std::string& name, std::string_view score, const GroupSerializeData& groupSerializeData,
                     std::function<void(const std::string&)> cbk);
    // Every robot, removed ones included; an answer without a list is an empty list.
    void GetAllRobot(std::function<void(const std::vector<RobotData>&)> cbk);
    void RemoveRobot(const std::string& robotId, std::function<void(bool)> cbk);

    // The records, empty until they are loaded. Elsewhere `PlayerData::Get()` is the short way to the same object.
    Ref<::PlayerData> PlayerData;
    Ref<::WarData> WarData;
    Ref<::MilitaryData> MilitaryData;
    Ref<::MainMissionData> MainMissionData;
    Ref<::DailyMissionData> DailyMissionData;
    Ref<::GuideData> GuideData;
    Ref<::PlotData> PlotData;
    Ref<::CardData> CardData;
    Ref<::ClueData> ClueData;
    Ref<::ArenaData> ArenaData;
    Ref<::ActivityData> ActivityData;
    Ref<::MealData> MealData;
    Ref<::SigninData> SigninData;
    Ref<LastFormationSave> LastFormationData;

    // With the text form of curPower.
    Event<const std::string&> OnPowerChangeCb;
    // With the new balance; for iron also whether it was a gain.
    Event<int> OnDiamondChangeCb;
    Event<int, bool> OnBudgetChangeCb;

    std::string win_diamond_abConfig{WIN_DIAMOND_A}, numerical_abConfig{NUMERICAL_A};

    // The power held, and all that was ever gained.
    BigNumber curPower, totalPower;
    // The sums over the industries of the income and of the next level's cost.
    BigNumber powerPerSec, powerCostPerSec;
    // The factor of double income that powerPerSec includes: 1 outside its window.
    double doubleBenefitEffect = 0;
    // Each industry's income by id, and the base of its cost by key.
    OrderedMap<int, BigNumber> powerObjectSec;
    OrderedMap<std::string, BigNumber> industryCost;

    // The estimated seconds to the revolution threshold.
    BigNumber pushTime;
    // The permanent multiplier, and what the next revolution would multiply it by.
    BigNumber RevolutionBonus = 1, cacheRevolutionBonus;
    // The current threshold; zero until PlayerData::getNextRevolutionPower works it out.
    BigNumber revolutionPower;
    BigNumber lastPowerPerSec = 1;
    bool revolutionEnable = true;

    double cacheBossScore = 0;
    int arenaPointTotal = 0;
    bool bossActivityOpen = false;
    // Taps toward the hidden developer sequence.
    int cheatCount = 0;
    bool shouldShowRate = false;
    bool LowQualityMark = false;
    // Loading has finished, and the live values exist.
    bool isloadedData = false;
    // False while an offline reward is pending, so that the time of the last visit stands.
    bool canChangeOffline = false;
    // The offline reward waits for the guide on the screen to close: the seconds played meanwhile move the time of
    // the last visit on, so that they are not counted as away.
    bool offlineOfferWaits = false;
    // A reward is in flight.
    bool InCliam = false;
    // The industry whose unlock is paid for and saved, while its effect has yet to cover the row: until then it earns
    // nothing. 0 for none.
    int openingIndustry = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnConfigLoaded();
    void LoadRecords();
    void InitGame();
    void OnFinishLoad();
    void CheckSaveVersion();
    void onSaveVersionChnage(const std::string& oldVersion, const std::string& newVersion);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    void OnFrameEnd();
    // Writes what was asked for, unless it must still wait for the payments owed.
    void WriteAskedSave();
    void StoreLiveValues();
    void WriteRecords();
    Routine PayIncome();

    void OnIndustryUnlocked(int id);
    bool TakeWaitingMilestone(int id);
    void TakeMilestone(int id, const ObjectLevelAdd& milestone, const std::string& title);
    bool TakeAllIndustryBonus(int level);
    bool RollRefund(int id, int levels);

    void AdvanceRevolution(BigNumber gain);
    void EstimatePushTime(BigNumber missing);

    // A save is asked for, and whether it may not wait.
    bool saveAsked = false, saveUrgent = false;
    bool saving = false;
    // In real time: when saving first waited for the payments owed.
    std::optional<double> savingWaitsSince;
    RoutineHandle calculateThread;
};
