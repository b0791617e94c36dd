/*
 * Pictures the main screen at several stages of play: a new game, a grown-up save, the return
 * after time away, and the change of epoch. GrowUp supplies the advanced save for the later tours,
 * while FirstMinutes plays on the save it starts with. Some panels are opened directly instead of
 * being reached by play.
 */
#include "engine/scene/Templates.h"
#include "gallery/Tour.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"

namespace {

// Runs inside Prepare and writes to both the saved records and the live GameManager, which have to
// agree with each other.
void GrowUp(int epoch)
{
    PlayerData& player = PlayerData::Get();
    WarData::Get().curWarLevel = 3;
    MainMissionData::Get().passLevelCount = 2;
    GuideData::Get().unlockCount = 10;
    GuideData::Get().conditionList.push_back("FirstFinishBattle");
    // Ten levels, one for each of the ten unlocked industries counted above.
    player.objectLevel = {4, 100, 8, 3, 2, 1, 1, 1, 1, 1};
    // The costs are emptied here and in GameManager below, so that none worked out for the former
    // levels is left over.
    player.industryCostData.clear();
    player.RecordUnlockState();
    player.epoch = epoch;
    player.diamond = 365;
    player.budget = 1240;
    player.UpgradeMode = UpgradeMode::Ten;
    GameManager::Instance().industryCost.clear();
    GameManager::Instance().curPower = 4826000;
}

} // namespace

TOUR(FirstMinutes)
{
    tour.Wait(1.5);
    tour.Show("main-new");
    tour.Tap("ObjectItem[1]/btnUpgrade");
    tour.Wait(0.6);
    tour.Show("main-unlocking");
    tour.Wait(1);
    tour.Reveal("ObjectItem[9]");
    tour.Tap("Bar_War");
    tour.Wait(0.5);
    tour.Show("main-locked");
}

TOUR(MainScreen)
{
    tour.Prepare([] {
        GrowUp(2);
        GameManager::Instance().SyncDoubleBenefitTime();
    });
    // The miracles that the grown-up save has earned are announced first, one toast after another.
    tour.Wait(8);
    tour.Show("main");

    tour.Tap("btnDoubleBenefit");
    tour.Wait(0.5);
    tour.Show("double-income");
    tour.Tap("UI_DoubleBenefit/Back");

    for (const std::string view : {"War", "Military", "World"}) {
        tour.Tap("Bar_" + view);
        tour.Wait(0.5);
        tour.Show("tab-" + view);
    }

    // Three hours away, 10800 seconds, for the offline panel to report.
    tour.Restart(3 * 3600);
    tour.Wait(1);
    tour.Show("offline");

    // The reward is held as text, and is set before the panel that offers it opens.
    PlayerData::Get().offlineDoubleReward = "7.5e9";
    UIMgr::Instance().CloseUI("UI_Offline", true);
    UIMgr::Open<UIBase>("UI_DoubleOfflineReward");
    tour.Wait(1);
    tour.Show("offline-second-chance");
}

TOUR(Evolution)
{
    tour.options.overrides.push_back("unlockAll=true");
    tour.Prepare([] { GrowUp(3); });
    Node& root = UIMgr::Instance().UIRoot();
    Templates::Instantiate("Prefabs/UI/UI_EpochEvolve", &root);
    tour.Wait(0.5);
    tour.Show("epoch-evolve");

    tour.Prepare([] { PlayerData::Get().EnterNewEpoch(); });
    tour.Tap("ObjectItem[0]/btnUpgrade");
    tour.Wait(2);
    UIMgr::Find<UI_Main>()->SetClue("工业时代");
    UIMgr::Find<UI_Main>()->ShowClue();
    // The clue was set only now, so it gets two frames to appear.
    tour.Frames(2);
    tour.Show("main-evolving");

    Templates::Instantiate("Prefabs/UI/Industry/IndustryPage",
                           UIMgr::Find<UI_Main>()->GetNode().FindBelow("MainContainer").Get());
    tour.Wait(0.5);
    tour.Show("milestones");
}
