#pragma once

#include "game/progression/MainMissionConfig.h"
#include "game/progression/MissionPlace.h"

// How far the missions of an epoch have come. An epoch of -1 is the player's.
class MainMissionUtils {
public:
    // These three warn when the epoch has no such mission, and answer null or -1.
    static const MainMissionConfig* GetMMConfig(MainMissionType type, int epoch = -1);
    static int GetTotalReachCount(MainMissionType type, int epoch = -1);
    // The current count, held between 0 and what the mission asks.
    static int GetProgress(MainMissionType type, int epoch = -1);

    // With what was carried over; -1 for a kind that is not counted.
    static int GetCurReachCount(MainMissionType type);
    static bool IsComplete(MainMissionType type);
    // Asked every frame. False until the game has loaded.
    static bool IsAllComplete();
    // From 0 to 1. Each mission is worth a third.
    static float GetTotalProgress();

    static MissionPlace PlaceOf(MainMissionType type);
    static bool IsUnlockGotoBtn(MainMissionType type) { return CanGoTo(PlaceOf(type)); }
};
