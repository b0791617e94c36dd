/*
 * Names countdowns without requiring the names to be unique, and leaves the counting to TimerList.
 */
#include "game/core/TimerManager_New.h"

REGISTER_COMPONENT(TimerManager_New);

void TimerManager_New::BeginTimer(const Object* owner, float countdown, Action onFinish, std::string timerName,
                                  bool ignoreTimeScale)
{
    // The values follow the order of TimerData's fields.
    timerList.Add({owner, countdown, std::move(onFinish), std::move(timerName), ignoreTimeScale});
}

void TimerManager_New::ClearTimer(std::string_view timerName)
{
    // A cleared countdown never calls back. Clearing a shared name stops one countdown, and the
    // next of that name then answers to it.
    if (timerName.empty())
        timerList.StopAll();
    else if (TimerData* data = timerList.Find(timerName))
        data->isFinish = true;
}

float TimerManager_New::GetTimer(std::string_view timerName)
{
    if (const TimerData* data = timerList.Find(timerName))
        return float(data->timer);
    Log::Warning("没有创建倒计时：{}", timerName);
    return -1;
}
