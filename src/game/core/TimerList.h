#pragma once

#include "engine/base/Event.h"

#include <list>
#include <string>

// A wait that ends in a callback, unless its owner is destroyed first.
struct TimerData {
    Ref<const Object> owner;
    // The seconds that are left.
    double timer = 0;
    Action onFinish;
    std::string timerName;
    bool ignoreTimeScale = false;
    bool isFinish = false;

    bool IsRunning() const { return !isFinish && owner.IsAlive(); }
};

// What the two timer services share. A callback may add and stop timers: one that it adds first advances in the next
// pass, and an error in it is logged while the pass goes on.
class TimerList {
public:
    void Add(TimerData timer) { timers.push_back(std::move(timer)); }
    // The first running timer of this name, or null.
    TimerData* Find(std::string_view name);
    void StopAll();
    // Moves every timer on by this frame's time.
    void Advance();

private:
    std::list<TimerData> timers;
};
