#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/TimerList.h"

// Countdowns that can be read and cleared by name. Several may share a name; a name then means the first of them.
class TimerManager_New : public MonoSingleton<TimerManager_New> {
public:
    // The countdown ends silently when the owner is destroyed.
    void BeginTimer(const Object* owner, float countdown, Action onFinish, std::string timerName = {},
                    bool ignoreTimeScale = false);
    // The empty name clears every countdown.
    void ClearTimer(std::string_view timerName = {});
    // The seconds left, or -1 and a warning when there is no such countdown.
    float GetTimer(std::string_view timerName);

private:
    void Update() override { timerList.Advance(); }

    TimerList timerList;
};
