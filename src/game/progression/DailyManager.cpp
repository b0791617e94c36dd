#include "game/progression/DailyManager.h"

#include "engine/platform/Clock.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/progression/DailyMissionManager.h"

namespace {

constexpr int firstHourOfDay = 5;

// These texts sort as their dates do.
std::string GameDayOf(DateTime time)
{
    return time.AddDays(time.Hour() < firstHourOfDay ? -1 : 0).ToString("yyyy-MM-dd");
}

// All that a save from before lastResetDay knows is the day of its last start-up.
bool IsDueByLastStart(const PlayerData& player, DateTime now)
{
    return player.lastDayOfYear != -1 && now.Hour() >= firstHourOfDay &&
           (player.lastDayOfYear != now.DayOfYear() || player.nextDailyRefresh);
}

} // namespace

void DailyManager::OnCreate()
{
    MonoSingleton::OnCreate();
    Refresh();
}

void DailyManager::Refresh()
{
    if (FiveRefresh())
        RefreshOn5();
}

bool DailyManager::FiveRefresh()
{
    if (!GameManager::Instance().PlayerData)
        return false;
    PlayerData& player = PlayerData::Get();
    const DateTime now = Clock::Now();
    const std::string today = GameDayOf(now);
    const bool isDue =
        player.lastResetDay.empty() ? !LoginFirst() && IsDueByLastStart(player, now) : today > player.lastResetDay;
    player.lastResetDay = std::max(player.lastResetDay, today);

    if (isDue)
        player.nextDailyRefresh = false;
    const bool isEarly = player.lastDayOfYear == now.DayOfYear() && now.Hour() < firstHourOfDay;
    if (!isDue && isEarly && !std::exchange(player.nextDailyRefresh, true))
        GameManager::Save();
    return isDue;
}

void DailyManager::RefreshOn5()
{
    PlayerData& player = PlayerData::Get();
    player.enableRevolution = true;
    ++player.total_active_days;
    player.revolutionCDCount = 0;
    ArenaData::Get().ResetCache();
    CardData::Get().singleDrawCount = CardData::Get().addGiantPointCount = 0;
    MealData::Get().finishBreakfast = MealData::Get().finishDinner = false;
    SigninData::Get().finishSignin = false;
    // The last, because it saves: the new day must not be written before all of its reset is.
    DailyMissionManager::Instance().ResetDaliyMissionData();
}

bool DailyManager::LoginFirst() const
{
    return PlayerData::Get().isFirstLoaded;
}
