/*
 * Takes a battle from the request to enter it through to its result. The public ways in check or
 * store their input and then share Enter, which resets the state and loads the scene; a callback
 * fills the loaded scene. InitBattle gathers the groups and opens the battle screen, BeginBattle
 * sets the soldiers and the opponent going, and EndBattle tells the soldiers to stop. InBattle is
 * the flag that the scene's framing and fading wait for.
 */
#include "game/battle/BattleManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleHelper.h"
#include "game/battle/Framing.h"
#include "game/battle/Opponents.h"
#include "game/battle/SoldierGroup.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/core/AssetsManager.h"
#include "game/core/Counter.h"
#include "game/core/LoadSceneManager.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/guide/UI_Guide3.h"
#include "game/military/panels/UI_BattleFormation_New.h"
#include "game/ui/UIMgr.h"
#include "game/units/BaseSoldier.h"
#include "game/units/IWorldBoss.h"

namespace {

constexpr const char* arenaScene = "Scene_grass_plain";

void PlayBattleMusic(bool isGrand)
{
    SoundMgr::Instance().PlayBGM(isGrand ? "bgm3" : "bgm2", isGrand ? 0.25f : 0.5f, true);
}

template <class T>
Ref<T> FindInScene(std::string_view root, std::string_view child = {})
{
    Ref<Node> node = Node::FindActive(root);
    if (node && !child.empty())
        node = node->Find(child);
    return node ? node->Get<T>() : nullptr;
}

// Answers their health.
float March(const SoldierGroup& group)
{
    float health = 0;
    for (const Ref<BaseSoldier>& soldier : group.soldiers) {
        // Health is read after this call, so whatever the call changes is part of the total.
        soldier->onBattleBegin();
        health += soldier->soldierProperty->Health;
    }
    return health;
}

} // namespace

void BattleManager::EnterPVE(const std::string& enemyGroupName, int level, std::string_view scene)
{
    const auto config = AssetsManager::FindBattleEnemy(enemyGroupName);
    // Leaving before anything is stored keeps the current group and scene untouched.
    if (!config) {
        Log::Error("没有此敌人组配置文件：{}", enemyGroupName);
        return;
    }
    battleStart = Utils::ConvertDateTimeToLong(Clock::DeviceNow());
    CurEnemyGroup = enemyGroupName;
    CurEnemyGroupLevel = level;
    Log::Info("当前敌人的组：{}==当前敌人组的等级：{}", enemyGroupName, level);
    // The rest waits for the loaded scene, because its root is needed to set the opponent.
    Enter(BattleMode::PVE, BattleHelper::FromatBattleSceneStr(scene, config->battleSceneType), [this] {
        onLoadBattleScene();
        onLoadScene_PVE();
    });
}

void BattleManager::EnterPVP(const GroupSerializeData& snapshot)
{
    // A snapshot without a formation is turned away before it replaces the stored opponent.
    if (!snapshot.IsFormation()) {
        Log::Warning("The opponent has no sound formation");
        return;
    }
    Log::Info("Enter PVP");
    CurPVPEnemyData = snapshot;
    Counter::StartBattle(DescriptionOf(BattleMode::PVP), 0, 0);
    Enter(BattleMode::PVP, arenaScene, [this] {
        onLoadBattleScene();
        OnLoadScene_PVP();
    });
}

void BattleManager::EnterWorldBoss(const WorldBossConfig& config, std::string activityId)
{
    ActivityId = std::move(activityId);
    // The callback holds its own copy of the config, since the caller's may be gone by the time
    // the scene has loaded.
    Enter(BattleMode::WORLDBOSS,
          BattleHelper::FromatBattleSceneStr(config.battleSceneName, config.bossEnemyConfig.battleSceneType),
          [this, config] {
              onLoadBattleScene();
              onLoadScene_WorldBoss(config);
          });
}

void BattleManager::EnterReplay(std::string scene, Action onLoaded)
{
    // A replay skips onLoadBattleScene, so the formation screen does not open and the last
    // formation is not read.
    Enter(BattleMode::REPLAY, std::move(scene), [this, onLoaded] {
        GenerateGroups();
        onLoaded();
    });
}

void BattleManager::Enter(BattleMode mode, std::string scene, Action onLoaded)
{
    // A replay can be asked for in the middle of a battle.
    ClearField();
    LeaveMainScreen();
    // The mode has to be set before the scene loads: BattleGameScene reads it on creation to
    // choose what the highlight camera draws.
    CurBattleMode = mode;
    // InBattle stays false until BeginBattle, so the new scene neither reframes nor fades
    // obstacles while the player sets up.
    InBattle = underExiting = false;
    curWorldBoss = nullptr;
    LoadSceneManager::Instance().LoadScene(std::move(scene), WhileAlive(this, std::move(onLoaded)));
}

void BattleManager::onLoadBattleScene()
{
    // A battle that was left without EndBattle may have been running at another speed.
    SetBattleTimeScale(1);
    _lastFromationData = LastFormationSave::Get().formationData;
    GenerateGroups();
    UIMgr::Open<UI_BattleFormation_New>();
    Log::Info("Battle Mode = {}", NameOf(CurBattleMode));
}

void BattleManager::onLoadScene_PVE()
{
    if (const Ref<UI_Guide3> guide = UI_Guide3::Running()) {
        // The formation screen has just been opened, so the guide has to be moved behind it in the
        // order of siblings again.
        guide->GetNode().SetAsLastSibling();
        guide->InitBattleFormationGuide();
    }
    PlayBattleMusic(BattleHelper::GetEnemyIsBoss(CurEnemyGroup));
    GenerateSoldierAll_AI_PVE();
    // This only creates the opponent. BeginBattle sets it going through InitPVPAI.
    GameSceneRoot()->SetPVPAI<NormalLevelAI>();
}

void BattleManager::OnLoadScene_PVP()
{
    PlayBattleMusic(true);
    GeneratePVP_AI();
    GameSceneRoot()->SetPVPAI<NormalPVPAI>();
}

void BattleManager::onLoadScene_WorldBoss(const WorldBossConfig& config)
{
    PlayBattleMusic(true);
    Ref<BaseSoldier> unit;
    // Only the first soldier listed becomes the boss. An empty list leaves the unit null and ends
    // in the error below.
    if (const auto& soldiers = config.bossEnemyConfig.soldiersInfo; !soldiers.empty())
        unit = GenerateSoldier_AI_ByBattleEnemy(NameOf(soldiers[0].soldierType), soldiers[0].soldierPosition,
                                                soldiers[0].soldierToward);
    IWorldBoss* boss = unit ? unit->GetNode().Peek<IWorldBoss>() : nullptr;
    if (!boss) {
        Log::Error("无法创建世界Boss");
        return;
    }
    boss->SetStepProperty(0);
    // Set only once the unit has proved to be a boss; after a failure it stays null, as Enter left
    // it.
    curWorldBoss = unit;

    // So that the bomb's pool exists before the fight.
    AssetsManager& assets = AssetsManager::Instance();
    if (const Ref<BaseSoldier> bomb = assets.ApplyNewSoldier(SoldierAssetType::Enemy, NameOf(SoldierType::BossBomb)))
        assets.RecyleSoldier(*bomb);
}

void BattleManager::InitBattle()
{
    pcBattleSoldierCounts.clear();
    // The start and the end of the battle go through these two lists, so a group has to hang below
    // its camp's node by now to take part.
    pcSoldierGroups = GameSceneRoot()->PCGroup->GetAllInChildren<SoldierGroup>();
    aiSoldGroups = GameSceneRoot()->AIGroup->GetAllInChildren<SoldierGroup>();
    battleUI = UIMgr::Open<UI_Battle>();
    // The window belongs to the screen opened just above, so the screen has to come first.
    GameSceneRoot()->FrameBattle(*battleUI->GetNode().Get<FieldWindow>());
    RegisterSoldider();
    battleUI->SetBattleSkill(pcBattleSoldierTypes);
    // The handler holds the screen, not the manager, and checks it because a soldier may die after
    // the screen is gone.
    onSoldierDieCountdown = [screen = battleUI](SoldierType kind, int count) {
        if (screen)
            screen->HandleSoldierDieCountdown(kind, count);
    };
    // This comes last, so the screen and the handler are ready before the first soldier can fall.
    BeginBattle();
}

void BattleManager::BeginBattle()
{
    baginBattleTime = Time::RealNow();
    // Set before the soldiers march, so onBattleBegin already finds the battle running.
    InBattle = true;
    PCTotalHealth = AITotalHealth = 0;
    for (const Ref<SoldierGroup>& group : pcSoldierGroups) {
        PCTotalHealth += March(*group);
        UpdatePlayerBattleGroupData(*group);
    }
    for (const Ref<SoldierGroup>& group : aiSoldGroups)
        AITotalHealth += March(*group);
    CurPowerRatio = GetPowrtRatio();
    // The opponent starts last, when both camps have marched and both health totals are complete.
    GameSceneRoot()->InitPVPAI();
}

void BattleManager::Update()
{
    // The end time follows the clock during the fight, so end minus start is the real time fought
    // so far. After EndBattle it stands still.
    if (InBattle)
        endBattleTime = Time::RealNow();
}

void BattleManager::EndBattle()
{
    SetBattleTimeScale(1);
    endBattleTime = Time::RealNow();
    // Cleared before the soldiers are told, so onBattleEnd finds the battle over.
    InBattle = false;
    for (const auto* groups : {&pcSoldierGroups, &aiSoldGroups})
        for (const Ref<SoldierGroup>& group : *groups)
            for (const Ref<BaseSoldier>& soldier : group->soldiers)
                soldier->onBattleEnd();
}

void BattleManager::onBattleWin()
{
    battleUI->ShowResult(true);
    // Only a win updates the last formation; onBattleLose leaves it alone.
    UpdateLastFromationData();
}

void BattleManager::onBattleLose()
{
    battleUI->ShowResult(false);
}

void BattleManager::SetBattleMode(BattleMode mode)
{
    CurBattleMode = mode;
    // Leaving the mode also drops the running flag, but choosing another mode does not start a
    // battle. That is left to BeginBattle.
    if (mode == BattleMode::NOT_IN_BATTLE)
        InBattle = false;
}

void BattleManager::SetBattleTimeScale(float scale)
{
    battleTimeScale = scale;
    Time::SetScale(scale);
}

Ref<BattleGameScene> BattleManager::GameSceneRoot()
{
    // The root goes away with its scene, so a dead one is looked up again. The answer is null
    // while no active "GameScene" node exists.
    if (!sceneRoot.IsAlive())
        sceneRoot = FindInScene<BattleGameScene>("GameScene");
    return sceneRoot;
}

Ref<Camera> BattleManager::BattleMainCamera()
{
    // Kept and renewed in the same way as the scene's root.
    if (!mainCamera.IsAlive())
        mainCamera = FindInScene<Camera>("RenderCameras", "NormalLayerCamera");
    return mainCamera;
}

Ref<Camera> BattleManager::HighLayerCamera()
{
    // Nothing is kept here; every call searches the scene again.
    return FindInScene<Camera>("RenderCameras", "HighLayerCamrea");
}
