// The multipliers, and the income that follows from them.

#include "game/cards/CardEffectManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"

namespace {

// A missing key counts as 1, and factors compound: 1.5 and then 2 leave 3. Applying the same bonus
// twice therefore counts it twice.
void Multiply(OrderedMap<std::string, double>& store, int id, double factor)
{
    const std::string key = GameManager::parseKey(id);
    const double product = store.ValueOr(key, 1) * factor;
    store[key] = product;
}

} // namespace

// Id 5 gives "project_5". The stores in PlayerData are keyed by this text, so another format would
// no longer find the entries they hold.
std::string GameManager::parseKey(int id)
{
    return fmt::format("project_{}", id);
}

void GameManager::ReCalculatePower()
{
    const bool isDoubled = GetDoubleBenefitRestTime() > 0;
    // An addition of 0.5 makes the factor 2.5 inside the window.
    doubleBenefitEffect = isDoubled ? 2 + CardEffectManager::Instance().getDoubleBenefitAddition() : 1;
    powerPerSec = powerCostPerSec = BigNumber::Zero();
    for (const ObjectCap& industry : ConfigManager::Instance().ObjectCaps) {
        // The industry being opened gets an income of zero, which also replaces its old entry, but
        // its upgrade cost still counts in the sum below.
        const bool earns = industry.id != openingIndustry;
        powerPerSec += powerObjectSec[industry.id] = earns ? industry.getPowerPerSec() : BigNumber::Zero();
        powerCostPerSec += industry.getUpgradePower();
    }
}

void GameManager::powerObjectAddMultiply(int id, double num)
{
    Multiply(PlayerData->industryUnlockAddition, id, num);
}

// Reads one key only: the factor for all industries, under id 0, is not included.
double GameManager::getPowerObjectAdd(int id) const
{
    return PlayerData->industryUnlockAddition.ValueOr(parseKey(id), 1);
}

void GameManager::equipmentAddMultiply(int id, double num)
{
    Multiply(PlayerData->equipmentAddition, id, num);
}

double GameManager::getEquipmentAdd(int id) const
{
    return PlayerData->equipmentAddition.ValueOr(parseKey(id), 1);
}

void GameManager::intensifyAddMultiply(IntensifyType type, int id, double num)
{
    // Keeps a cost factor above zero, even after a reduction of 1 or more.
    constexpr double lowestCostFactor = 1e-50;
    double value = getIntensifyAdd(type, id);
    // Reductions are fractions taken off what is left: 0.1 twice gives 0.9, then 0.81. Revolution
    // bonuses add up, so 0.2 and 0.3 give 0.5; the other types multiply.
    switch (type) {
    case IntensifyType::levelUpReduce: value = std::max(value * (1 - num), lowestCostFactor); break;
    case IntensifyType::revolutionAdditon: value += num; break;
    default: value *= num;
    }
    PlayerData->intensifyAddition[NameOf(type)][parseKey(id)] = value;
}

double GameManager::getIntensifyAdd(IntensifyType type, int id) const
{
    // The start value has to suit the arithmetic in intensifyAddMultiply: a sum begins at 0, while
    // a product begun at 0 would stay there.
    const double neutral = type == IntensifyType::revolutionAdditon ? 0 : 1;
    const auto* store = PlayerData->intensifyAddition.Find(NameOf(type));
    return store ? store->ValueOr(parseKey(id), neutral) : neutral;
}

void GameManager::ReCalculatePowerAdd()
{
    // Without this check a second call would multiply every bonus in again, turning a factor of 3
    // into 9.
    if (!PlayerData->industryUnlockAddition.empty())
        return;
    const ConfigManager& tables = ConfigManager::Instance();
    // At an unlock level of 50, milestones at 25 and 50 count and one at 100 does not. The bonus
    // goes to the industry in proAddType, which may differ from `id`.
    for (const auto& [id, milestones] : tables.industryLevelAdd)
        for (const auto& [level, milestone] : milestones)
            if (level <= PlayerData->getIndustryUnlock(id))
                powerObjectAddMultiply(milestone.proAddType, milestone.proAddNum);
    for (const int level : PlayerData->allLevelUpUnlock)
        if (const AllLevelUp* bonus = tables.AllLevelUps.Find(level))
            powerObjectAddMultiply(bonus->targetIndustry, bonus->addNum);
}

void GameManager::ReCalculateEquipmentPowerAdd()
{
    if (!PlayerData->equipmentAddition.empty())
        return;
    // Ids that the table does not hold are passed over.
    for (const int id : PlayerData->equipmentDic)
        if (const Equipment* miracle = ConfigManager::Instance().Equipments.Find(id))
            equipmentAddMultiply(miracle->EffectType, miracle->effectNum);
}

void GameManager::ReCalculateIntensifyPowerAdd()
{
    if (!PlayerData->intensifyAddition.empty())
        return;
    for (const int id : PlayerData->intensifyDic)
        if (const Intensify* research = ConfigManager::Instance().Intensifies.Find(id))
            intensifyAddMultiply(research->intensifyType, research->intensifyObject, research->intensifyNum);
}
