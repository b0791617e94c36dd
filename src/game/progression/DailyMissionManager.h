#pragma once

#include "game/core/MonoSingleton.h"
#include "game/progression/DailyMissonType.h"

struct DailyMissionConfig_AssetItem;
struct EachDailyMission;

// The missions of the day, and the chests that their liveness opens. Chests count from 0. Until the records are loaded,
// the queries answer 0 or false.
class DailyMissionManager : public MonoSingleton<DailyMissionManager> {
public:
    static const DailyMissionConfig_AssetItem& Config();
    static const EachDailyMission& GetMission(DailyMissonType type);

    // The one way to report progress. Saves.
    void SaveDailyMissionData(DailyMissonType type, int addCount);
    void ResetDaliyMissionData();

    // It goes on rising after the mission is complete.
    int GetProgress(DailyMissonType type) const;
    bool IsComplete(DailyMissonType type) const;
    bool IsClaim(DailyMissonType type) const;
    // "Win 3 battles (1/3)", with the counter in the colour of the mission's state.
    std::string GetProgressStr(DailyMissonType type) const;
    // Takes a mission's liveness, and saves. False, with nothing changed, unless it is complete and not yet claimed.
    bool Claim(DailyMissonType type);

    bool IsChestReached(int chest) const;
    bool IsChestClaimed(int chest) const;
    bool CanClaimChest(int chest) const { return IsChestReached(chest) && !IsChestClaimed(chest); }
    // Marks it as open, and the caller pays. False, with nothing changed, when it cannot be claimed.
    bool ClaimChest(int chest);

    // A mission's reward or a chest is waiting. Asked every frame.
    bool HaveUnClaimAward() const;
    // Closes the panel, and opens the screen where the mission is done.
    void GotoUI(DailyMissonType type);
};

class DMHelper {
public:
    static bool IsUnlockGotoBtn(DailyMissonType type);
};
