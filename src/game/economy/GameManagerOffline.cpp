// Income for the time away, and the window of double income.

#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/data/SavedTime.h"
#include "game/economy/GameManager.h"

void GameManager::ShowOfflinePanel()
{
    canChangeOffline = true;
}

float GameManager::GetDoubleBenefitRestTime() const
{
    const int length = std::max(Config::Get().DoubleBenefitTime, PlayerData->cacheBenefitTime);
    return float(SavedTime::SecondsLeft(PlayerData->lastDoubleBenefitTime, length));
}
