// Buying research, and finding and activating miracles.

#include "game/core/Counter.h"
#include "game/data/ConfigManager.h"
#include "game/data/MainMissionData.h"
#include "game/data/PlayerData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/progression/DailyMissionManager.h"

// Records research and miracles in the player's lists, applies their effects to the multipliers
// and recalculates the power. A miracle takes two steps: getEquipment lists it as found, and
// gainEquipment moves it to the active ones and applies its effect.
bool GameManager::BuyIntensify(int id, const Action& callback)
{
    const Intensify& research = ConfigManager::Instance().Intensifies.at(id);
    const auto deliver = [&] {
        Counter::onEvent("tech_levelup", {{"tech_id", id}});
        getIntensify(id);
        ++MainMissionData->techCount;
        DailyMissionManager::Instance().SaveDailyMissionData(DailyMissonType::Intensify, 1);
        EquipmentManager::Instance().CheckUnlockByType(UnLockType::intensifyTimes);
        if (callback)
            callback();
    };
    // The check comes first, so research already bought is not paid for again. The lambda holds
    // references to locals and has to run before this method returns.
    return !research.IsBought() && CostPower(research.getIntensifyCost(), deliver, "科研消耗");
}

void GameManager::getIntensify(int id)
{
    const Intensify& research = ConfigManager::Instance().Intensifies.at(id);
    if (research.IsBought())
        return;
    // This list is what IsBought searches, so a second call stops above and cannot apply the
    // multiplier twice.
    PlayerData->intensifyDic.push_back(id);
    intensifyAddMultiply(research.intensifyType, research.intensifyObject, research.intensifyNum);
    ReCalculatePower();
}

void GameManager::getEquipment(int id)
{
    if (EquipmentManager::Instance().hasGainEquip(id))
        return;
    PlayerData->unlockEquipDic.push_back(id);
    Save();
}

void GameManager::gainEquipment(int id)
{
    const Equipment& miracle = EquipmentManager::Instance().getEquipmentInfo(id);
    if (EquipmentManager::Instance().hasActivateEquip(id))
        return;
    std::erase(PlayerData->unlockEquipDic, id);
    PlayerData->equipmentDic.push_back(id);
    equipmentAddMultiply(miracle.EffectType, miracle.effectNum);
    ReCalculatePower();
    Save();
}

int GameManager::GetUnlockMiracleCount() const
{
    // Activation moves an id from one list to the other, so the count stays: 2 active and 3 found
    // make 5, as do 3 and 2.
    return int(PlayerData->equipmentDic.size() + PlayerData->unlockEquipDic.size());
}
