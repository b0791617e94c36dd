// Income for the time away, and the window of double income.

#include "game/cards/CardEffectManager.h"
#include "game/core/TimerManager.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/data/SavedTime.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Offline.h"

namespace {

// Splits the time away into seconds of double and of plain income, prices them, and keeps the
// window of double income. ShowOfflinePanel holds canChangeOffline at false while a reward is due,
// and CollectOfflineReward sets it again once offlineTime is stamped anew. The split and the
// countdown share one window length, so they agree on when it ends.
int DoubleBenefitLength(const PlayerData& player)
{
    return std::max(Config::Get().DoubleBenefitTime, player.cacheBenefitTime);
}

} // namespace

void GameManager::ShowOfflinePanel()
{
    constexpr float delay = 0.5f;
    canChangeOffline = !IsOfflineRewardDue();
    if (!canChangeOffline)
        TimerManager::Instance().ApplyTimer(this, delay, UI_Offline::Offer, true);
}

bool GameManager::IsOfflineRewardDue() const
{
    const double away = getOfflineTime();
    return away > 0 && away >= Config::Get().offlineMinTime;
}

double GameManager::getOfflineTime() const
{
    const bool neverSeen = PlayerData->offlineTime.empty() || PlayerData->offlineTime == "0";
    return neverSeen ? 0 : std::max(0.0, PlayerData->getOfflineTime());
}

float GameManager::GetDoubleBenefitOfflineTime(float& normal) const
{
    const double away = getOfflineTime(), length = DoubleBenefitLength(*PlayerData);
    // The part of the window that had passed before the player left; only the rest can double.
    // With a window of 7200 s begun 9000 s ago and 3600 s away, 5400 s were used, so 1800 s are
    // doubled and 1800 s plain.
    const double usedOnLeaving = SavedTime::SecondsSince(PlayerData->lastDoubleBenefitTime) - away;
    const double counted = std::min<double>(away, Config::Get().offlineLimitTime);
    const double doubled = std::clamp(length - usedOnLeaving, 0.0, std::min(length, counted));
    normal = float(counted - doubled);
    return float(doubled);
}

BigNumber GameManager::GetOfflineReward() const
{
    // Before income has started there is no rate, nor a factor to take out of it.
    if (powerPerSec.IsZero())
        return {};
    float normal = 0;
    const float doubled = GetDoubleBenefitOfflineTime(normal);
    // The factor in force now says nothing about the time away, so it is divided out. At a plain
    // rate of 10, 1800 s of each kind and an addition of 0.5 give 18000 + 45000.
    const BigNumber plainRate = powerPerSec / doubleBenefitEffect;
    return plainRate * normal + plainRate * doubled * (2 + CardEffectManager::Instance().getDoubleBenefitAddition());
}

void GameManager::CollectOfflineReward(BigNumber amount, const Action& callback, std::string_view reason)
{
    PlayerData->offlineTime = SavedTime::Now();
    canChangeOffline = true;
    GetPower(amount, callback, reason);
}

float GameManager::GetDoubleBenefitRestTime() const
{
    return float(SavedTime::SecondsLeft(PlayerData->lastDoubleBenefitTime, DoubleBenefitLength(*PlayerData)));
}

void GameManager::SyncDoubleBenefitTime()
{
    // An ended window starts afresh, while a running one keeps its start and grows longer. Without
    // the reset, the old length would carry over into the new window.
    if (GetDoubleBenefitRestTime() <= 0) {
        PlayerData->lastDoubleBenefitTime = SavedTime::Now();
        PlayerData->cacheBenefitTime = 0;
    }
    PlayerData->cacheBenefitTime +=
        Config::Get().DoubleBenefitTime + int(CardEffectManager::Instance().getDoubleBenefitTime() * 60);
    Save();
}

double GameManager::GetDoubleOfflineRewardRestTime() const
{
    constexpr double offerLength = 3600;
    return SavedTime::SecondsLeft(PlayerData->offlineDoubleRewardBeginTime, offerLength);
}
