// The multipliers, and the income that follows from them.

#include "game/cards/CardEffectManager.h"
#include "game/data/ConfigManager.h"
#include "game/economy/GameManager.h"

std::string GameManager::parseKey(int id)
{
    return fmt::format("project_{}", id);
}

void GameManager::ReCalculatePower()
{
    const bool isDoubled = GetDoubleBenefitRestTime() > 0;
    doubleBenefitEffect = isDoubled ? 2 + CardEffectManager::Instance().getDoubleBenefitAddition() : 1;
    powerPerSec = BigNumber::Zero();
    for (const ObjectCap& industry : ConfigManager::Instance().ObjectCaps)
        powerPerSec += powerObjectSec[industry.id] = industry.getPowerPerSec();
}
