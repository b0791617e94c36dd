#pragma once

#include "game/core/MonoSingleton.h"
#include "game/progression/DailyMissonType.h"

// The missions of the day.
class DailyMissionManager : public MonoSingleton<DailyMissionManager> {
public:
    void SaveDailyMissionData(DailyMissonType /*type*/, int /*addCount*/) {}
    // A mission's reward or a chest is waiting. Asked every frame.
    bool HaveUnClaimAward() const { return false; }
};
