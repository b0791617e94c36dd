#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/MonoSingleton.h"
#include "game/progression/MainMissionConfig.h"

#include <span>

// The missions that lead from one epoch to the next, and the gate between the two. An epoch of -1 is the player's.
class MainMissionManager : public MonoSingleton<MainMissionManager> {
public:
    static constexpr int miraclesPerEpoch = 4;

    // Reads the tables, the first time. A mistake in one throws DataError.
    void Init();
    // These two warn of an epoch that has no row, and answer nothing.
    std::span<const MainMissionConfig> GetMMConfig(int epoch = -1) const;
    const MMRewardConfig* GetMMRewardConfig(int epoch = -1) const;

    // Whether there is an epoch to go on to. If not, it tells the player so.
    bool CheckNextEpochOpen() const;
    // Does not ask whether the missions are complete.
    void EnterNewEpoch();
    // The two halves of carrying a surplus over, before and after the epoch rises. Neither saves, so that no save holds
    // one without the other.
    void SaveExtraCount();
    void ResetMainMissionData();

    // Closes the panel, and opens the screen where the mission is done.
    void GotoUI(MainMissionType type);
    // Finds the miracles of the war levels already passed.
    void RefreshMiracle();
    // Repairs the miracles of a save older than 1.1.0.
    void RefreshMiracleData();

    OrderedMap<int, std::vector<MainMissionConfig>> mmConfig;
    OrderedMap<int, MMRewardConfig> mmRewardConfig;
    // The miracle on the map of each war level, from the first.
    std::vector<int> miracleId;

private:
    void ReadMissions();
    std::span<const int> MiraclesOfFirstLevels(int levels) const;
};
