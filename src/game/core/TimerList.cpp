/*
 * Counts timers down, where stopping one only sets its flag and Advance erases it after the loop,
 * so that callbacks never invalidate the iterator.
 */
#include "game/core/TimerList.h"

#include "engine/scene/Time.h"

TimerData* TimerList::Find(std::string_view name)
{
    for (TimerData& data : timers)
        if (data.IsRunning() && data.timerName == name)
            return &data;
    return nullptr;
}

void TimerList::StopAll()
{
    for (TimerData& data : timers)
        data.isFinish = true;
}

void TimerList::Advance()
{
    auto data = timers.begin();
    // The count is fixed beforehand because a callback may lengthen the list.
    for (size_t left = timers.size(); left > 0; --left, ++data) {
        if (!data->IsRunning())
            continue;
        data->timer -= data->ignoreTimeScale ? Time::RealDelta() : Time::Delta();
        // Set ahead of the callback, inside which Find already passes this timer over.
        data->isFinish = data->timer <= 0;
        if (data->isFinish && data->onFinish)
            Guarded("timer", data->onFinish);
    }
    timers.remove_if([](const TimerData& timer) { return !timer.IsRunning(); });
}
