/*
 * Takes the player out of the main screen and back to it after a battle. LeaveMainScreen frees the
 * industries' pictures, closes panels and lowers the frame rate. ExitBattleScene clears the field,
 * settles what the mode calls for and has ReturnToMain load the main scene, with a callback that
 * opens the tab the player came from. The flag underExiting is held from the start of the exit
 * until that callback runs, so a second call in between does nothing.
 */
#include "engine/platform/Screen.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/core/AssetsManager.h"
#include "game/core/Counter.h"
#include "game/core/LoadSceneManager.h"
#include "game/core/SoundMgr.h"
#include "game/data/Config.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/ObjectItem.h"
#include "game/economy/panels/UI_Main.h"
#include "game/economy/panels/UI_Object.h"
#include "game/guide/GuideManager.h"
#include "game/guide/UI_Guide3.h"
#include "game/online/panels/UI_Arena.h"
#include "game/online/panels/UI_Boss.h"
#include "game/progression/DailyMissionManager.h"
#include "game/ui/UIMgr.h"
#include "game/units/BaseSoldier.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_War.h"

namespace {

constexpr int battleFrameRate = 30, usualFrameRate = 60;

// With openHigtFrameRate on, the rate is left alone both on entering and on leaving; otherwise it
// goes to 30 for the battle and back to 60.
void SetFrameRate(bool isEnter)
{
    if (!Config::Get().openHigtFrameRate)
        Screen::SetTargetFrameRate(isEnter ? battleFrameRate : usualFrameRate);
}

// Without the panel the list is empty, so callers then have no pictures to free, load or play.
std::vector<Ref<ObjectItem>> IndustryRows()
{
    const Ref<UI_Object> list = UIMgr::Find<UI_Object>();
    return list ? list->Content->GetAllInChildren<ObjectItem>() : std::vector<Ref<ObjectItem>>();
}

// The industries' moving pictures, which are freed for the length of a battle.
std::vector<std::string> GifAssets()
{
    std::vector<std::string> paths;
    for (const Ref<ObjectItem>& row : IndustryRows()) {
        const std::string& file = row->ShownGif();
        // A row that shows no picture falls back on a path numbered by its place, counting from 1.
        // If the third row is such a one, two paths are there already and it gets GIF/epoch_1/3.
        paths.push_back(file.empty() ? fmt::format("GIF/epoch_1/{}", paths.size() + 1) : "GIF/" + file);
    }
    return paths;
}

void RefreshGIFAnima()
{
    if (!GameManager::Instance().LowQualityMark)
        for (const Ref<ObjectItem>& row : IndustryRows())
            row->ForcePlayGif();
}

// Opens one of the main screen's tabs, with the bottom bar on it.
void OpenTab(const std::string& name)
{
    // The main panel is opened first, because its bottom bar is then moved to the node of the tab.
    const Ref<UI_Main> main = UIMgr::Open<UI_Main>();
    main->ResetBottomBar(UIMgr::Open<UIBase>(name)->GetNode());
}

} // namespace

void BattleManager::LeaveMainScreen()
{
    for (const std::string& path : GifAssets())
        AssetsManager::Instance().UnloadGIF(path);
    for (const char* panel : {"UI_Main", "UI_War", "UI_Military", "UI_Giant", "UI_World", "UI_Boss"})
        UIMgr::Instance().CloseUI(panel, false);
    SetFrameRate(true);
}

void BattleManager::ExitBattleScene(bool isWin, bool /*finishBattle*/)
{
    // Kept in a local because CurBattleMode is reset below, before the branches that depend on it.
    const BattleMode mode = CurBattleMode;
    if (underExiting || mode == BattleMode::NOT_IN_BATTLE || mode == BattleMode::REPLAY ||
        LoadSceneManager::Instance().IsLoading())
        return;
    // Whatever step the first battle's guide is at, it ends with the battle.
    if (const Ref<UI_Guide3> guide = UI_Guide3::Running())
        guide->LeaveBattle();
    // The battle may have been running at double speed, which must not carry over to the main
    // screen.
    SetBattleTimeScale(1);
    underExiting = true;
    // Done while the battle scene is still there, since the soldiers are found through its
    // anchors.
    ClearField();
    SoundMgr::Instance().StopSound();

    SetBattleMode(BattleMode::NOT_IN_BATTLE);
    if (mode == BattleMode::PVE) {
        ExitFromPVE(isWin);
    } else if (mode == BattleMode::PVP) {
        ReturnToMain([] {
            OpenTab("UI_World");
            UI_Arena::Open();
        });
    } else {
        GetWolrdBossResult();
        // The id is copied into the callback, which runs after the load and so does not depend on
        // what ActivityId holds by then.
        ReturnToMain([activity = ActivityId] {
            OpenTab("UI_World");
            UI_Boss::Open(activity, true);
        });
    }
    GameManager::PlayMainMusic();
    SetFrameRate(false);
}

void BattleManager::ClearField()
{
    AssetsManager& assets = AssetsManager::Instance();
    if (const Ref<BattleGameScene> scene = GameSceneRoot())
        for (const Ref<Node>& anchor : {scene->PCGroup, scene->AIGroup})
            for (const Ref<SoldierGroup>& group : anchor->GetAllInChildren<SoldierGroup>())
                for (const Ref<BaseSoldier>& soldier : std::exchange(group->soldiers, {}))
                    assets.RecyleSoldier(*soldier);
    assets.RecyleAllWeapon();
    // These lists refer to soldiers that have just gone back to their pools, so they must not
    // outlast the field.
    pcTotalSoldiers.clear();
    aiTotalSoldiers.clear();
    UIMgr::Instance().CloseUI("UI_Battle", true);
    UIMgr::Instance().CloseUI("UI_BattleFormation_New", true);
}

void BattleManager::OccupyBattleArea()
{
    WarData& war = WarData::Get();
    // This has to come first: the next two lines use curArea as their key, and until now it may
    // name another area.
    war.curArea = war.curBattleArea;
    war.enemyTransDict.erase(war.curArea);
    war.areaOccupyDict[war.curArea] = true;
}

void BattleManager::ExitFromPVE(bool isWin)
{
    WarManager::Instance().exitFromBattle = true;
    // Sent before the area changes hands and the war is set up again, so the level reported is the
    // one that was fought.
    Counter::onEvent("stage_battle", {{"stage_level", WarData::Get().curWarLevel}, {"result", isWin}});
    if (isWin)
        OccupyBattleArea();
    // Runs after OccupyBattleArea, so that on a win it finds the area already taken.
    WarManager::Instance().Init(true);
    if (isWin) {
        if (const Ref<UI_War> map = UIMgr::Find<UI_War>())
            map->UpdateEnemyInfoText();
        DailyMissionManager::Instance().SaveDailyMissionData(DailyMissonType::DefeatEnemy, 1);
    }

    GuideManager& guides = GuideManager::Instance();
    if (guides.CurGuideType == GuideType::Guide3)
        guides.NextGuide();
    // Reached on a win and on a loss alike. The guide itself is shown later, once the main scene
    // is loaded and the war tab is open.
    guides.ReachCondition(GuideCondition::FirstFinishBattle);
    ReturnToMain([] {
        OpenTab("UI_War");
        GuideManager::Instance().ShowGuide();
    });
}

// Loads the main scene together with the pictures that LeaveMainScreen freed, then runs
// openPanels. The pictures start last, after the panels are open.
void BattleManager::ReturnToMain(Action openPanels)
{
    const auto arrived = [this, openPanels] {
        underExiting = false;
        openPanels();
        RefreshGIFAnima();
    };
    // The callback holds a bare pointer to the manager, so WhileAlive ties it to the manager's
    // life.
    LoadSceneManager::Instance().LoadSceneWithAssets("Main", GifAssets(), AssetsManager::OnLoadAsset,
                                                     WhileAlive(this, arrived));
}
