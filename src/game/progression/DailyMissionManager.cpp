/*
 * Counts progress on the daily missions in the saved record and turns it into liveness, which
 * opens chests. SaveDailyMissionData raises a mission's counter, IsComplete compares it with the
 * configured reachCount, and Claim marks the mission and adds its liveness. The chests then
 * compare the total with their own thresholds. Until the record exists, nothing is counted and the
 * checks for completion and claims answer false.
 */
#include "game/progression/DailyMissionManager.h"

#include "engine/base/Log.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ConfigManager.h"
#include "game/data/DailyMissionData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/progression/MissionPlace.h"
#include "game/ui/UIMgr.h"

#include <array>

namespace {

constexpr std::string_view panelName = "UI_DailyMission";
constexpr std::string_view claimedColour = "#323232", completeColour = "#0A9600", openColour = "#B84241";

// By type - 1.
constexpr std::array counters{
    &DailyMissionData::intensifyCount,
    &DailyMissionData::upgradePopulationCount,
    &DailyMissionData::upgradeAgricultureCount,
    &DailyMissionData::upgradeIndustryCount,
    &DailyMissionData::upgradeTrafficCount,
    &DailyMissionData::upgradeEnergyCount,
    &DailyMissionData::upgradePoliticsCount,
    &DailyMissionData::upgradeMedicalCount,
    &DailyMissionData::upgradeEntertainmentCount,
    &DailyMissionData::upgradeCultureCount,
    &DailyMissionData::upgradeResearchCount,
    &DailyMissionData::advanceCount,
    &DailyMissionData::closeCount,
    &DailyMissionData::upgradeCount,
    &DailyMissionData::defeatEnemyCount,
    &DailyMissionData::harvestCarrotCount,
};

DailyMissionData* Record()
{
    return GameManager::Instance().DailyMissionData.Get();
}

bool IsCounted(DailyMissonType type)
{
    // Keeps the index in CounterOf within the array: its 16 entries serve types 1 to 16, and type
    // 1 uses entry 0.
    return int(type) >= 1 && int(type) <= int(counters.size());
}

int* CounterOf(DailyMissonType type)
{
    return Record() && IsCounted(type) ? &(Record()->*counters[int(type) - 1]) : nullptr;
}

std::string ChestKey(int chest)
{
    // Chests are numbered from 0 in the code but from 1 in the save, so chest 0 is stored as "1".
    // Changing this would orphan the saved claims.
    return std::to_string(chest + 1);
}

MissionPlace PlaceOf(DailyMissonType type)
{
    switch (type) {
    case DailyMissonType::Intensify: return MissionPlace::Research;
    case DailyMissonType::Revolution: return MissionPlace::Revolution;
    case DailyMissonType::DefeatEnemy:
    case DailyMissonType::HarvestCarrot: return MissionPlace::War;
    // The counted types not named above are all sent to Develop; a type without a counter leads
    // nowhere.
    default: return IsCounted(type) ? MissionPlace::Develop : MissionPlace::None;
    }
}

} // namespace

const DailyMissionConfig_AssetItem& DailyMissionManager::Config()
{
    return ConfigManager::Instance().dailyMissionConfig;
}

const EachDailyMission& DailyMissionManager::GetMission(DailyMissonType type)
{
    return Config().dailyMissionDict.at(type);
}

void DailyMissionManager::SaveDailyMissionData(DailyMissonType type, int addCount)
{
    if (int* counter = CounterOf(type))
        *counter += addCount;
    // Saves even when the type has no counter and nothing was added.
    GameManager::Save();
}

void DailyMissionManager::ResetDaliyMissionData()
{
    DailyMissionData* record = Record();
    if (!record)
        return;
    record->liveness = 0;
    for (const auto counter : counters)
        record->*counter = 0;
    // The entries are kept and set to false rather than erased, since IsClaim warns about a
    // missing mission key while the panel is open.
    for (auto* states : {&record->missionStateDict, &record->treasureStateDict})
        for (auto& [key, isClaimed] : *states)
            isClaimed = false;
    GameManager::Save();
}

int DailyMissionManager::GetProgress(DailyMissonType type) const
{
    const int* counter = CounterOf(type);
    return counter ? *counter : 0;
}

bool DailyMissionManager::IsComplete(DailyMissonType type) const
{
    // Find, unlike GetMission, does not throw for a type without a config entry; such a mission
    // simply counts as incomplete. The test for the record matters too, as progress reads 0
    // without one and would satisfy a reachCount of 0.
    const EachDailyMission* mission = Config().dailyMissionDict.Find(type);
    return mission && Record() && GetProgress(type) >= mission->reachCount;
}

bool DailyMissionManager::IsClaim(DailyMissonType type) const
{
    if (!Record())
        return false;
    const bool* isClaimed = Record()->missionStateDict.Find(NameOf(type));
    if (!isClaimed && UIMgr::Instance().ContainUI(panelName))
        Log::Warning("没有此类型的任务：{}", NameOf(type));
    return isClaimed && *isClaimed;
}

std::string DailyMissionManager::GetProgressStr(DailyMissonType type) const
{
    const int reachCount = GetMission(type).reachCount;
    // Claimed is tested first, because a claimed mission normally still counts as complete. The
    // colour covers just the progress: at 3 of 5, the 3 is in openColour and "/5" keeps the text's
    // own.
    const std::string_view colour = IsClaim(type) ? claimedColour : IsComplete(type) ? completeColour : openColour;
    return fmt::format("{} (<color={}>{}</color>/{})", Word(DescriptionOf(type), reachCount), colour, GetProgress(type),
                       reachCount);
}

bool DailyMissionManager::Claim(DailyMissonType type)
{
    // Passing IsComplete also proves that the record and the config entry exist, and the lines
    // below rely on both.
    if (!IsComplete(type) || IsClaim(type))
        return false;
    const std::string name = NameOf(type);
    // The daily reset of this class leaves missionCount alone, so the event reports a total that
    // runs across days.
    const int claimedInAll = ++PlayerData::Get().missionCount;
    Record()->missionStateDict[name] = true;
    Record()->AddLiveness(GetMission(type).liveness);

    Counter::onEventV3("dailytask_accomplish", {{"task_type", name}, {"accomplish_number", claimedInAll}});
    Counter::OnTaskDone("每日任务", name);
    return true;
}

bool DailyMissionManager::IsChestReached(int chest) const
{
    // The threshold is one place further on than the chest: with liveness {0, 20, 40}, chest 0
    // opens at 20 and chest 1 at 40. An index past the last threshold throws.
    return Record() && Record()->liveness >= Config().liveness.at(chest + 1);
}

bool DailyMissionManager::IsChestClaimed(int chest) const
{
    return Record() && Record()->treasureStateDict.ValueOr(ChestKey(chest), false);
}

bool DailyMissionManager::ClaimChest(int chest)
{
    if (!CanClaimChest(chest))
        return false;
    // Marks the chest without adding its diamonds; the true result tells the caller that this call
    // claimed it.
    Record()->treasureStateDict[ChestKey(chest)] = true;
    GameManager::Save();
    return true;
}

bool DailyMissionManager::HaveUnClaimAward() const
{
    for (const auto& [type, mission] : Config().dailyMissionDict)
        if (IsComplete(type) && !IsClaim(type))
            return true;
    for (int chest = 0; chest < int(Config().award.size()); ++chest)
        if (CanClaimChest(chest))
            return true;
    return false;
}

void DailyMissionManager::GotoUI(DailyMissonType type)
{
    UIMgr::Instance().CloseUI(panelName, false);
    GoTo(PlaceOf(type));
}

bool DMHelper::IsUnlockGotoBtn(DailyMissonType type)
{
    // Uses the same PlaceOf as GotoUI, so the button's lock and its destination agree.
    return CanGoTo(PlaceOf(type));
}
