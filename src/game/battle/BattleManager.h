#pragma once

#include "engine/base/Event.h"
#include "game/battle/BattleMode.h"
#include "game/core/MonoSingleton.h"
#include "game/data/LastFormationSave.h"
#include "game/online/GroupSerializeData.h"
#include "game/units/SoldierType.h"

enum class ActivityRewardType;

#include <array>
#include <map>

class BaseSoldier;
class BattleGameScene;
class Camera;
class SoldierGroup;
class UI_Battle;
struct BattleEnemyConfig;
struct WorldBossConfig;

// Runs one battle at a time: entry, formation, fight, result and the way back. Its source is split by job, in the files
// that the sections below name. See docs/battle.md.
class BattleManager : public MonoSingleton<BattleManager> {
public:
    using SoldierList = std::vector<Ref<BaseSoldier>>;

    enum class UseSkillResult { Succeed, NoSoldier, DriectUse };

    struct WolrdBossResult {
        float totalDamage = 0;
        // One more than the steps entered; the levels passed in the last of them; and those passed in all.
        int mainStep = 1, subStep = 0, totalSteps = 0;
    };

    static constexpr std::array<float, 2> TimeScaleList{1, 2};

    // BattleManager.cpp: from the entry to the end of the fight.

    // The first two leave everything as it is when the group is missing, or the snapshot is no sound formation.
    void EnterPVE(const std::string& enemyGroupName, int level, std::string_view scene);
    void EnterPVP(const GroupSerializeData& snapshot);
    void EnterWorldBoss(const WorldBossConfig& config, std::string activityId);
    void EnterReplay(std::string scene, Action onLoaded);
    // Starts the fight with the soldiers that are placed.
    void InitBattle();

    void SetBattleMode(BattleMode mode);
    float BattleTimeScale() const { return battleTimeScale; }
    void SetBattleTimeScale(float scale);
    // Empty outside a battle scene.
    Ref<BattleGameScene> GameSceneRoot();
    Ref<Camera> BattleMainCamera();
    static Ref<Camera> HighLayerCamera();

    // BattleManagerExit.cpp: leaving the main screen, and coming back to it.

    // The one way out. It does nothing outside a battle, in a replay, or while a scene loads.
    void ExitBattleScene(bool isWin, bool finishBattle);
    // Gives the player the area that was fought over.
    static void OccupyBattleArea();

    // BattleManagerCamps.cpp: making soldiers. A kind without a template is logged and gives none.

    Ref<BaseSoldier> GenerateSoldier_PC(const std::string& id, Vec3 point);
    Ref<BaseSoldier> GenerateSoldier_AI_ByBattleEnemy(const std::string& id, Vec3 localPosition, Vec3 forward);
    void GenerateSoldierAll_AI_ByBattlenemy(const BattleEnemyConfig& config);
    bool GenerateSoldierAll_AI_PVE();
    void GenerateSoldiersByGroupData(BattleCamp camp, const GroupSerializeData& snapshot);
    void GeneratePVP_AI() { GenerateSoldiersByGroupData(BattleCamp::AI, CurPVPEnemyData); }
    SoldierGroup& GroupOf(BattleCamp camp);
    // Empty when the group has no such child.
    Ref<BaseSoldier> FindSoldierByGroupIndex(BattleCamp camp, int index);

    // BattleManagerFormation.cpp: the player's formation, and the last one that won.

    void LoadLastFormationData();
    void CleanLastFormationData();
    // Brings the kinds and their stats up to date, and answers the distinct kinds.
    static std::vector<std::string> SyncLastGroupData(int savedEpoch, GroupSerializeData& snapshot);
    SoldierList ReplaceSoldiers(const SoldierList& soldiers, const std::string& oldId, const std::string& newId);
    std::optional<GroupSerializeData> GetCurPC_GSData() const;
    std::optional<GroupSerializeData> GetCurAI_GSData() const;

    // BattleManagerRegistry.cpp: the living.

    // For one that joins during the fight. One that is listed already is ignored.
    void RegisterSoldider(BattleCamp camp, BaseSoldier& soldier);
    // The enemies of `camp`.
    const SoldierList& GetHostilitySoldiers(BattleCamp camp) const
    {
        return camp == BattleCamp::AI ? pcTotalSoldiers : aiTotalSoldiers;
    }
    bool ContainHostilitySoldierGroup(BattleCamp camp, SoldierGroupType group, bool isDead) const;
    // The player's share of the full health of all who live.
    float GetPowrtRatio() const;
    // What is left of a camp's starting health; 0 for one that began empty.
    float GetPCHpRatio() const;
    float GetAIHpRatio() const;
    void SetPCSoldierLayer(std::string_view layer) const;
    void SetAISoldierLayer(std::string_view layer) const;

    // BattleManagerSkills.cpp: a skill is cast by all the living of a kind at once.

    UseSkillResult ShowSkillHint(SoldierType kind);
    // Casts that of curSkillSoldierType at the scene's marker.
    void RealUseSkill();
    void AIUseSkill(SoldierType kind, Vec3 point) const;

    // BattleManagerReports.cpp: scores, and what the server is told.

    WolrdBossResult GetWolrdBossResult() const;
    static WolrdBossResult ReckonBossResult(const WorldBossConfig& config, float totalDamage);
    void UploadBattle(const GroupSerializeData& snapshot);
    // Sends the battle's damage as the world boss's score, and pays its prizes and raises its box as soon as the server
    // has taken it, whatever has become of the battle. The report is a claim (see ServerClaim): `claimKey` names that
    // of an earlier try at the same result, whose answer was never heard, and is asked again then; otherwise a new one
    // is made, and `claimKey` names it. `callback` hears whether the server took it.
    void ConfirmActivity(const WolrdBossResult& result, const std::map<ActivityRewardType, int>& prizes,
                         std::string& claimKey, std::function<void(bool success)> callback);
    // Asks again for the reports whose answers were never heard; run at the start.
    static void AskAgainForActivityReports();

    BattleMode CurBattleMode = BattleMode::NOT_IN_BATTLE;
    // From the start of the fight until it is decided or left.
    bool InBattle = false;

    std::vector<Ref<SoldierGroup>> pcSoldierGroups, aiSoldGroups;
    // The living, in the order of their registration.
    SoldierList pcTotalSoldiers, aiTotalSoldiers;
    std::vector<SoldierType> pcBattleSoldierTypes;
    OrderedMap<SoldierType, int> pcBattleSoldierCounts;
    // Of two kinds in one class, the later to be registered.
    OrderedMap<SoldierGroupType, SoldierType> aiBattleSoldierTypes;
    float PCTotalHealth = 0, AITotalHealth = 0, CurPowerRatio = 0;

    Ref<UI_Battle> battleUI;
    SoldierType curSkillSoldierType = SoldierType::Invalid;
    // Told when the last of a kind of the player's falls.
    std::function<void(SoldierType, int)> onSoldierDieCountdown;

    std::string CurEnemyGroup, ActivityId;
    int CurEnemyGroupLevel = 0;
    GroupSerializeData CurPVPEnemyData;
    // It is an IWorldBoss.
    Ref<BaseSoldier> curWorldBoss;
    LastFromationData _lastFromationData;

    // For analytics: the Unix time of the entry, and two names that are left empty.
    int64_t battleStart = 0;
    std::string enemyGroup, enemyLevel;
    // In real time.
    double baginBattleTime = 0, endBattleTime = 0;

private:
    void Update() override;

    void Enter(BattleMode mode, std::string scene, Action onLoaded);
    void onLoadBattleScene();
    void onLoadScene_PVE();
    void OnLoadScene_PVP();
    void onLoadScene_WorldBoss(const WorldBossConfig& config);
    void BeginBattle();
    void EndBattle();
    void onBattleWin();
    void onBattleLose();

    static void LeaveMainScreen();
    // Returns soldiers and weapons to their pools, and closes the battle's panels.
    void ClearField();
    void ExitFromPVE(bool isWin);
    void ReturnToMain(Action openPanels);

    void GenerateGroups();
    Ref<BaseSoldier> Recruit(BattleCamp camp, SoldierAssetType side, const std::string& id);

    void UpdatePlayerBattleGroupData(const SoldierGroup& group);
    void UpdateLastFromationData();
    void CollectPCSoldierAsset();

    void RegisterSoldider();
    void OnSoldierDead(bool switchDead, BaseSoldier& soldier);
    int CountDownPCSoldier(const BaseSoldier& soldier);

    Ref<BattleGameScene> sceneRoot;
    Ref<Camera> mainCamera;
    GroupSerializeData _lastPlayerBattleGroup;
    float battleTimeScale = 1;
    bool underExiting = false;
};
