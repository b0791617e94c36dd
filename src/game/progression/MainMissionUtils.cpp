/*
 * Works out how far each mission has come, by setting the counts in the player's record against
 * the goals that MainMissionManager read. Completion uses the raw count, while progress is held to
 * the goal for display. The two questions about all missions together go through CurrentMissions,
 * which is empty until the game has loaded.
 */
#include "game/progression/MainMissionUtils.h"

#include "engine/base/Log.h"
#include "game/data/MainMissionData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/progression/MainMissionManager.h"

#include <algorithm>

namespace {

// The main screen asks before the tables are read.
std::span<const MainMissionConfig> CurrentMissions()
{
    // The empty list makes the callers answer false or 0, and spares the log a warning on each
    // frame.
    if (!GameManager::Instance().isloadedData)
        return {};
    return MainMissionManager::Instance().GetMMConfig();
}

int CountMiraclesOfEpoch()
{
    constexpr int perEpoch = MainMissionManager::miraclesPerEpoch;
    const int owned = GameManager::Instance().GetUnlockMiracleCount();
    // In epoch 2 the ceiling is 8: owning 6 gives 6 % 4 = 2, and owning 8 gives 4, where the
    // remainder alone would say 0. The remainder is right only if the miracles of earlier epochs
    // are all owned.
    return owned < perEpoch * PlayerData::Get().epoch ? owned % perEpoch : perEpoch;
}

} // namespace

const MainMissionConfig* MainMissionUtils::GetMMConfig(MainMissionType type, int epoch)
{
    // The pointer leads into the manager's own table, so it must not outlive a change there.
    for (const MainMissionConfig& mission : MainMissionManager::Instance().GetMMConfig(epoch))
        if (mission.type == type)
            return &mission;
    Log::Warning("null");
    return nullptr;
}

int MainMissionUtils::GetTotalReachCount(MainMissionType type, int epoch)
{
    const MainMissionConfig* mission = GetMMConfig(type, epoch);
    return mission ? mission->reachCount : -1;
}

int MainMissionUtils::GetProgress(MainMissionType type, int epoch)
{
    // For a missing mission the goal is -1, and so is the result. std::clamp would not do here, as
    // its upper bound must not lie below the lower one. The epoch picks only the goal; the count
    // is the player's present one.
    return std::min(std::max(GetCurReachCount(type), 0), GetTotalReachCount(type, epoch));
}

int MainMissionUtils::GetCurReachCount(MainMissionType type)
{
    const MainMissionData& record = MainMissionData::Get();
    switch (type) {
    case MainMissionType::Tech: return record.techCount + record.extraTechCount;
    case MainMissionType::UnlockMiricle: return CountMiraclesOfEpoch();
    case MainMissionType::RevolutionCount: return record.revolutionCount + record.extraRevolutionCount;
    // Being below any goal from 0 up, this keeps an uncounted kind from passing as complete.
    default: return -1;
    }
}

bool MainMissionUtils::IsComplete(MainMissionType type)
{
    const MainMissionConfig* mission = GetMMConfig(type);
    return mission && GetCurReachCount(type) >= mission->reachCount;
}

bool MainMissionUtils::IsAllComplete()
{
    const std::span<const MainMissionConfig> missions = CurrentMissions();
    // all_of is true of an empty list, so without the first test a game still loading would count
    // as finished.
    return !missions.empty() && std::ranges::all_of(missions, IsComplete, &MainMissionConfig::type);
}

float MainMissionUtils::GetTotalProgress()
{
    float total = 0;
    for (const MainMissionConfig& mission : CurrentMissions()) {
        const int progress = GetProgress(mission.type);
        // A finished mission gives its third outright, which also avoids dividing by a goal of 0.
        // A mission at 2 of 4 gives a sixth.
        total += progress == mission.reachCount ? 1.0f / 3 : float(progress) / float(mission.reachCount) / 3;
    }
    // A fourth mission in the table, or rounding, could otherwise push the sum past 1.
    return std::min(total, 1.0f);
}

MissionPlace MainMissionUtils::PlaceOf(MainMissionType type)
{
    switch (type) {
    case MainMissionType::Tech: return MissionPlace::Research;
    case MainMissionType::PassLevel:
    case MainMissionType::UnlockMiricle: return MissionPlace::War;
    case MainMissionType::MaxLevelSoldier: return MissionPlace::Military;
    case MainMissionType::RevolutionCount: return MissionPlace::Revolution;
    default: return MissionPlace::None;
    }
}
