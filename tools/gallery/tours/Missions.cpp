/*
 * Pictures the daily missions before, during and after a claim, and the main missions across
 * several epochs. Each stage is set up by writing the records in Prepare, after which the panel is
 * opened again by its button. PrepareEpoch builds the main mission saves, and its flag decides
 * whether the revolution goal is met.
 */
#include "gallery/Tour.h"
#include "game/data/Records.h"
#include "game/progression/DailyMissonType.h"
#include "game/progression/MainMissionUtils.h"

namespace {

void ShowMainMissions(Tour& tour, const std::string& screen)
{
    tour.Tap("curEpoch_btn");
    tour.Wait(0.5);
    tour.Show(screen);
}

// The tech goal is met in either case. The miracles get the ids from 1 up, so 6 gives 1 to 6, and
// the list is cleared first to keep out duplicates.
void PrepareEpoch(int epoch, int miracles, bool isComplete)
{
    PlayerData::Get().epoch = epoch;
    GuideData::Get().unlockCount = 6;
    PlayerData::Get().unlockEquipDic.clear();
    for (int id = 1; id <= miracles; ++id)
        PlayerData::Get().unlockEquipDic.push_back(id);
    MainMissionData& record = MainMissionData::Get();
    record.techCount = MainMissionUtils::GetTotalReachCount(MainMissionType::Tech);
    // The goals are looked up after the epoch is set. An unfinished save has a third of the
    // revolution goal: 3 of 9, for example.
    record.revolutionCount =
        MainMissionUtils::GetTotalReachCount(MainMissionType::RevolutionCount) / (isComplete ? 1 : 3);
}

} // namespace

TOUR(DailyMissions)
{
    tour.Prepare([] { GuideData::Get().unlockCount = 6; });
    tour.Tap("dailyMission_btn");
    tour.Wait(0.5);
    tour.Show("daily-new");

    tour.Prepare([] {
        DailyMissionData& record = DailyMissionData::Get();
        record.liveness = 45;
        record.upgradeCount = 312;
        record.intensifyCount = 6;
        record.closeCount = record.defeatEnemyCount = 1;
        record.upgradePopulationCount = 104;
        record.upgradeTrafficCount = 12;
        record.missionStateDict[NameOf(DailyMissonType::Upgrade)] = true;
        record.treasureStateDict["1"] = true;
    });
    tour.Tap("dailyMission_btn");
    tour.Wait(0.5);
    tour.Tap("Chest5");
    tour.Wait(0.5);
    tour.Show("daily");
    tour.Tap("claim_btn[0]");
    // Short enough to catch the claim under way; the longer wait after the picture lets it finish
    // before the next chest is tapped.
    tour.Wait(0.35);
    tour.Show("daily-claiming");
    tour.Wait(1.5);
    tour.Tap("Chest2");
    tour.Wait(2);
    tour.Reveal("finish_img[1]");
    tour.Show("daily-claimed");
}

TOUR(MainMissions)
{
    ShowMainMissions(tour, "missions-new");
    tour.Prepare([] { PrepareEpoch(2, 6, false); });
    ShowMainMissions(tour, "missions");

    tour.Prepare([] { PrepareEpoch(3, 12, true); });
    ShowMainMissions(tour, "missions-complete");
    tour.Tap("enterNewEpoch_btn");
    tour.Wait(0.5);
    tour.Show("missions-entered");

    tour.Prepare([] { PrepareEpoch(4, 16, true); });
    ShowMainMissions(tour, "missions-last");
    tour.Tap("enterNewEpoch_btn");
    tour.Wait(0.5);
    tour.Show("missions-no-more");
}
