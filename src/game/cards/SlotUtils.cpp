/*
 * Answers which giant stands in which industry's slot and what multiplier it brings there, and
 * moves giants between slots. Lookups go through GetGiant, which takes the stored id only while
 * the giant is owned, so a slot whose giant was taken back reads as empty. A rate is the product
 * of a rarity and star factor from configuration and a factor from the giant's effect.
 */
#include "game/cards/SlotUtils.h"

#include "engine/base/Log.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/data/CardData.h"
#include "game/data/ConfigManager.h"
#include "game/economy/GameManager.h"

#include <cmath>

std::string SlotUtils::GetGiant(int industryIndex)
{
    const std::string id = CardData::Get().GetSlotGiantId(std::to_string(industryIndex));
    return CardUtils::OwnGiant(id) ? id : "";
}

int SlotUtils::GetSlotIndex(const std::string& giantId)
{
    // For "" this finds the first empty slot, since GetGiant gives "" there.
    for (int slot = 1; slot <= Config::industryCount; ++slot)
        if (GetGiant(slot) == giantId)
            return slot;
    return -1;
}

int SlotUtils::GetSlotGiantState(int industryId, const std::string& giantId)
{
    if (GetGiant(industryId) == giantId)
        return inThisSlot;
    return GetSlotIndex(giantId) == -1 ? inNoSlot : inAnotherSlot;
}

bool SlotUtils::AdditionCurIndustry(int industryId)
{
    // The empty check comes first, so that no configuration is looked up for "".
    return !IsEmpty(industryId) && std::ranges::count(CardUtils::GetGiant(GetGiant(industryId)).fixedCoe, industryId);
}

double SlotUtils::GetRate(const std::string& giantId, int industryIndex)
{
    return GetRarityAndStarRate(giantId) * GetGiantRate(giantId, industryIndex);
}

double SlotUtils::GetRarityAndStarRate(const std::string& giantId)
{
    if (giantId.empty())
        return 1;
    const int rarity = int(CardUtils::GetRarity(CardUtils::GetGiant(giantId).maxStar));
    const int star = CardUtils::GetStar(giantId);
    const auto* rates = ConfigManager::Instance().cardConfig.rateDict.Find(rarity);
    if (!rates) {
        Log::Warning("卡槽加成配置中找不到此稀有度：{}", rarity);
        return 1;
    }
    if (!rates->contains(star))
        Log::Warning("卡槽加成配置中找不到此星级：{}", star);
    return rates->ValueOr(star, 1);
}

double SlotUtils::GetGiantRate(const std::string& giantId, int industryIndex)
{
    if (giantId.empty())
        return 1;
    const GiantConfig& giant = CardUtils::GetGiant(giantId);
    if (CardManager::Instance().effectDict.at(giant.effectId).effectType != EffectType::MinisterOutput)
        return 1;
    const double factor = CardUtils::GetCoe(giant.effectId, CardUtils::GetStar(giantId))[1];
    // Each mention of the industry among the targets multiplies once more: a factor of 1.5 gives
    // 1.5 for one mention, 2.25 for two, and 1 for none.
    return std::pow(factor, std::ranges::count(giant.fixedCoe, industryIndex));
}

void SlotUtils::Choose(int industryIndex, const std::string& giantId)
{
    auto& slots = CardData::Get().slotDict;
    const int previous = GetSlotIndex(giantId);
    // Choosing works as a toggle. A giant in slot 3 that is chosen for slot 5 leaves 3 and fills
    // 5; chosen for 3 again, it is only cleared.
    if (previous != -1)
        slots.at(std::to_string(previous)).clear();
    if (previous != industryIndex)
        slots.at(std::to_string(industryIndex)) = giantId;
    GameManager::Save();
    CardManager::Instance().CalcAllAddition();
}
