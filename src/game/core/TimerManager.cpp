/*
 * Holds new timers in addStack until the next Update, which hands them to the list and advances
 * them at once.
 */
#include "game/core/TimerManager.h"

REGISTER_COMPONENT(TimerManager);

int TimerManager::ApplyTimer(const Object* owner, float countTime, Action callback, bool ignoreTimeScale)
{
    addStack.push_back(
        {.owner = owner, .timer = countTime, .onFinish = std::move(callback), .ignoreTimeScale = ignoreTimeScale});
    return ++appliedCount;
}

void TimerManager::ClearTimer()
{
    timerCaches.StopAll();
}

void TimerManager::Update()
{
    // Emptied from the back, so of two timers that were applied together and end together, the
    // later one runs first.
    for (; !addStack.empty(); addStack.pop_back())
        timerCaches.Add(std::move(addStack.back()));
    timerCaches.Advance();
}
