/*
 * Rebuilds the bonuses from the saved collection and answers queries about them. CalcAllAddition
 * empties both maps, AddEffect files an entry under its effect id for each owned giant and then
 * each saved group, and ApplySlots scales the industry multipliers last. The queries just read
 * these entries, so a change in the collection shows in them after the next rebuild.
 */
#include "game/cards/CardEffectManager.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/SlotUtils.h"
#include "game/data/CardData.h"
#include "game/data/Config.h"
#include "game/economy/GameManager.h"

void CardManager::CalcAllAddition()
{
    addition.clear();
    industryAddition.clear();
    for (const std::string& id : OwnedGiants()) {
        const GiantConfig& giant = giantDict.at(id);
        AddEffect(giant.effectId, CardUtils::GetStar(id), giant.fixedCoe).giantId = id;
    }
    // A saved group id without a row is skipped here, where at() would throw.
    for (const std::string& id : CardData::Get().group)
        if (const GroupConfig* group = groupDict.Find(id))
            AddEffect(group->effectId, group->effectStar, group->fixedCoe).groupId = id;
    // The slots multiply finished sums, so they must come last: a sum of 3 with a factor of 1.5
    // gives 4.5, but a coefficient added afterwards would go unscaled.
    ApplySlots();

    CardEffectManager::Instance().ResetAll();
    GameManager::Instance().ReCalculatePower();
}

AdditionData& CardManager::AddEffect(const std::string& effectId, int star, const std::vector<int>& targets)
{
    const EffectConfig& effect = effectDict.at(effectId);
    const auto [coe1, coe2] = CardUtils::GetCoe(effectId, star);
    // Coefficients for one industry add up and do not multiply: 2 and 3 contribute 5.
    if (effect.effectType == EffectType::IndustryOutput || effect.effectType == EffectType::MinisterOutput)
        for (const int industry : targets)
            industryAddition[industry] += coe1;
    // A later entry for the same effect may move the list's elements, so the caller must use the
    // reference at once, as CalcAllAddition does to set the id.
    return addition[effectId].emplace_back(AdditionData{effect.GetDes(), targets, coe1, coe2, star, effect.effectType});
}

void CardManager::ApplySlots()
{
    for (int industry = 1; industry <= Config::industryCount; ++industry)
        if (const double factor = SlotUtils::GetRate(SlotUtils::GetGiant(industry), industry); factor != 1) {
            // An industry without an entry counts as 1, so a factor of 1.5 alone gives 1.5.
            const double multiplier = GetIndustryAddition(industry) * factor;
            industryAddition[industry] = multiplier;
        }
}

const std::vector<AdditionData>* CardManager::GetAdditionList(EffectType type) const
{
    return GetAdditionList(CardUtils::GetEffectId(type));
}

const std::vector<AdditionData>* CardManager::GetAdditionList(std::string_view effectId) const
{
    return addition.Find(effectId);
}

std::span<const AdditionData> CardManager::Additions(EffectType type) const
{
    if (const auto* list = GetAdditionList(type))
        return *list;
    return {};
}

double CardManager::Total(EffectType type) const
{
    double sum = 0;
    for (const AdditionData& entry : Additions(type))
        sum += entry.coe1;
    return sum;
}

int CardManager::WholeTotal(EffectType type) const
{
    int sum = 0;
    // Each entry is cut before it is added: 1.5 and 1.5 make 2, not 3.
    for (const AdditionData& entry : Additions(type))
        sum += int(entry.coe1);
    return sum;
}

double CardManager::TotalFor(EffectType type, int target) const
{
    double sum = 0;
    for (const AdditionData& entry : Additions(type))
        if (entry.Targets(target))
            sum += entry.coe1;
    return sum;
}
