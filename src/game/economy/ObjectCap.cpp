#include "game/economy/ObjectCap.h"

#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"

BigNumber ObjectCap::getPowerPerSec() const
{
    return BigNumber(productBase * PlayerData::Get().getIndustryLevel(id)) *
           GameManager::Instance().doubleBenefitEffect;
}
