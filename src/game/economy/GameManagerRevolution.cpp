// How gains of power bring the next revolution nearer, and make it worth more.

#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"

void GameManager::AdvanceRevolution(BigNumber gain)
{
    const BigNumber threshold = PlayerData->getNextRevolutionPower();
    if (totalPower >= threshold)
        pushTime = BigNumber::Zero();
    // Progress is counted in seconds of income, which mean nothing without any.
    if (powerPerSec.IsZero())
        return;

    if (totalPower < threshold) {
        if (PlayerData->inForcingRevolution)
            AddRevolutionData((gain / powerPerSec).ToInt());
        else
            EstimatePushTime(threshold - totalPower);
        return;
    }

    if (totalPower - gain < threshold)
        gain = totalPower - threshold;
    if (lastPowerPerSec == BigNumber::One() && PlayerData->unlockTechnology == 0)
        lastPowerPerSec = powerPerSec;
    const std::vector<int> spans = checkThresholdTime(gain);
    for (size_t i = 0; i < spans.size(); ++i) {
        AddRevolutionData(spans[i]);
        const bool crossesThreshold = i + 1 < spans.size();
        if (crossesThreshold && std::exchange(PlayerData->canSkipThreshold, true))
            PlayerData->raiseTechnologyLevel(true);
    }
}

void GameManager::EstimatePushTime(BigNumber missing)
{
    const BigNumber whileDoubled = std::min(missing, GetDoubleBenefitRestTime() * powerPerSec);
    pushTime = whileDoubled / powerPerSec;
    if (missing - whileDoubled > 0)
        pushTime += (missing - whileDoubled) / (powerPerSec / doubleBenefitEffect);

    constexpr int lastUnforcedLevel = 5;
    if (PlayerData->unlockTechnology > lastUnforcedLevel && pushTime.ToDouble() > Config::Get().forcingRevolutionTime)
        PlayerData->inForcingRevolution = true;
}

std::vector<int> GameManager::checkThresholdTime(BigNumber power)
{
    return {(power / powerPerSec).ToInt()};
}

void GameManager::AddRevolutionData(int) {}
