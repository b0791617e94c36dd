/*
 * When the game is paused, works out whether a reminder of the next revolution is due and logs its
 * time.
 */
#include "game/core/LocalPush.h"

#include "engine/platform/Clock.h"
#include "game/cards/CardEffectManager.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"

void LocalPush::OnApplicationPause(bool paused)
{
    if (paused)
        SendRevolutionNotification();
}

void LocalPush::SendRevolutionNotification()
{
    const Config& config = Config::Get();
    const double wait = GameManager::Instance().pushTime.ToDouble();
    // With a limit of 3, a card bonus of 1 and 4 used, none is left, and a wait above
    // `offlineLimitTime` still gets its reminder. With one left it gets none. A wait below
    // `offlineMinTime` never does.
    const int skipsLeft = config.TechnologyCDLimit + CardEffectManager::Instance().getRevolutionCDTime() -
                          PlayerData::Get().revolutionCDCount;
    if ((skipsLeft >= 1 && wait > config.offlineLimitTime) || wait < config.offlineMinTime)
        return;
    NotificationMessage(Clock::DeviceNow().AddSeconds(wait));
}

void LocalPush::NotificationMessage(DateTime newDate)
{
    Log::Info("通知发送在: ${}", newDate.ToString());
}
