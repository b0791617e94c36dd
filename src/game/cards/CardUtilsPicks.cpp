// Picking giants at random, and what a deal holds.

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"

#include <algorithm>

namespace {

int FirstOfAtLeast(const std::vector<std::string>& ids, CardRarity rarity)
{
    // An id without a row makes GetGiant throw, unless an earlier id already matched.
    const auto found = std::ranges::find_if(ids, [rarity](const std::string& id) {
        return CardUtils::GetRarity(CardUtils::GetGiant(id).maxStar) >= rarity;
    });
    return found == ids.end() ? -1 : int(found - ids.begin());
}

} // namespace

int CardUtils::CalcTotalDrawWeight()
{
    int total = 0;
    for (const auto& entry : CardManager::Instance().giantDict)
        total += entry.second.weight;
    return total;
}

std::string CardUtils::GetRanGiantId()
{
    const CardManager& cards = CardManager::Instance();
    // Both ends are included, so the first giant has one chance more than its weight.
    const int roll = Random::Range(0, CalcTotalDrawWeight() + 1);
    // Finds the first running sum that is not below the roll. With weights 10, 0 and 5 the sums
    // are 10, 10 and 15: rolls 0 to 10 give the first giant and 11 to 15 the third. The second
    // shares its sum with the one before it, so it is passed over.
    const auto section = std::ranges::lower_bound(cards.drawWeightSection, roll);
    if (section != cards.drawWeightSection.end())
        return cards.giantDict.EntryAt(section - cards.drawWeightSection.begin()).first;
    // Reached when the roll exceeds the last sum, or there are no sums. The first row then stands
    // in, so the table must not be empty.
    Log::Warning("超出总权重范围，随机值：{}", roll);
    return cards.giantDict.EntryAt(0).first;
}

std::string CardUtils::GetRanGiantId(const std::vector<std::string>& pool)
{
    // Weights play no part within a pool. The upper end is excluded: a pool of 3 gives 0 to 2.
    return pool.empty() ? GetRanGiantId() : pool[Random::Range(0, int(pool.size()))];
}

bool CardUtils::IsDrawSR(const std::vector<std::string>& ids)
{
    return FirstOfAtLeast(ids, CardRarity::SR) >= 0;
}

bool CardUtils::IsDrawSSR(const std::vector<std::string>& ids)
{
    return FirstOfAtLeast(ids, CardRarity::SSR) >= 0;
}

int CardUtils::IsDrawSSSR(const std::vector<std::string>& ids)
{
    return FirstOfAtLeast(ids, CardRarity::SSSR);
}

bool CardUtils::IsDrawTargetGiant(const std::vector<std::string>& ids, std::string_view giantId)
{
    return std::ranges::find(ids, giantId) != ids.end();
}
