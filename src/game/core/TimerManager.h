#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/TimerList.h"

// Runs callbacks once, after a delay. Unlike a routine, a timer goes on while its owner is hidden.
class TimerManager : public MonoSingleton<TimerManager> {
public:
    // The callback never runs inside this call, nor once the owner is destroyed. Answers the timer's number.
    int ApplyTimer(const Object* owner, float countTime, Action callback, bool ignoreTimeScale = false);
    // Stops the timers that have begun to count, which those applied since the last pass have not.
    void ClearTimer();

private:
    void Update() override;

    TimerList timerCaches;
    std::vector<TimerData> addStack;
    int appliedCount = 0;
};
