/*
 * Works out what the effects of the owned cards come to for income, costs, cooldowns, tickets and
 * chances. Folds and totals taken from CardManager's entries are kept in one cache until ResetAll
 * drops it. Industry levels are read afresh on each call, so an upgrade needs no reset, but a
 * change in the entries does. A chance may be cached, but its roll never is.
 */
#include "game/cards/CardEffectManager.h"

#include "engine/platform/Random.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/data/PlayerData.h"

#include <cmath>

namespace {

constexpr int everyIndustry = 0;

std::span<const AdditionData> Entries(EffectType type)
{
    return CardManager::Instance().Additions(type);
}

double CachedTotal(std::optional<double>& cached, EffectType type)
{
    // The optional tells a total of 0 from one not yet asked for, so an absent effect is not
    // totalled again on each call.
    if (!cached)
        cached = CardManager::Instance().Total(type);
    return *cached;
}

int CachedTotal(std::optional<int>& cached, EffectType type)
{
    if (!cached)
        cached = CardManager::Instance().WholeTotal(type);
    return *cached;
}

// Folds the coe2 of the effects that work "every coe1 levels" into one value for each industry and step.
OrderedMap<int, OrderedMap<int, double>> FoldBySteps(EffectType type, double start, double (*fold)(double, double))
{
    OrderedMap<int, OrderedMap<int, double>> folded;
    for (const AdditionData& entry : Entries(type)) {
        // coe1 is cut to a whole number, and a step of 0 is skipped because the callers divide the
        // level by it.
        const int step = int(entry.coe1);
        if (step == 0 || entry.coe2 == 0)
            continue;
        for (const int industry : entry.fixedCoe) {
            // The first effect at a step starts from the neutral value: for costs, 0.1 and 0.2 at
            // one step fold to 1 * 0.9 * 0.8 = 0.72.
            const double value = fold(folded[industry].ValueOr(step, start), entry.coe2);
            folded[industry][step] = value;
        }
    }
    return folded;
}

bool Roll(double chance)
{
    const float roll = Random::Value();
    // A roll of exactly 0 is refused, since even a chance of 0 would pass it.
    return roll != 0 && chance >= roll;
}

} // namespace

double CardEffectManager::getCardAddition(int id)
{
    return CardManager::Instance().GetIndustryAddition(id);
}

double CardEffectManager::getCardLevelAddition(int id)
{
    auto& factors = cache.CardIndustryLevelAddition;
    if (!factors)
        factors = FoldBySteps(EffectType::IndustryOutputPerLevels, 0, [](double sum, double coe) { return sum + coe; });
    double sum = 0;
    if (const auto* steps = factors->Find(id))
        for (const auto& [step, factor] : *steps)
            sum += factor * (PlayerData::Get().getIndustryLevel(id) / step);
    // The sum is itself the factor: 2 for every 25 levels gives 4 at level 50. With no gain it has
    // to read as 1, or the income would be multiplied by 0.
    return sum > 0 ? sum : 1;
}

double CardEffectManager::getCardReduce(int id)
{
    auto& factors = cache.CardIndustryReduce;
    if (!factors) {
        factors.emplace();
        for (const AdditionData& entry : Entries(EffectType::IndustryCost))
            for (const int industry : entry.fixedCoe) {
                // Seeds the factor with 1 and leaves an existing one alone, so several effects
                // multiply: 0.5 and 0.2 leave 0.4 of the cost.
                factors->Insert(industry, 1);
                factors->at(industry) *= 1 - entry.coe1;
            }
    }
    // Effects listed under industry 0 apply on top of the industry's own.
    const double factor = factors->ValueOr(everyIndustry, 1) * factors->ValueOr(id, 1);
    return factor == 0 ? 1 : factor;
}

BigNumber CardEffectManager::getCardLevelReduce(int id)
{
    auto& factors = cache.CardIndustryLevelReduce;
    if (!factors)
        factors =
            FoldBySteps(EffectType::IndustryCostPerLevels, 1, [](double left, double coe) { return left * (1 - coe); });
    BigNumber product = 1;
    if (const auto* steps = factors->Find(id))
        for (const auto& [step, factor] : *steps)
            product *= BigNumber::Pow(factor, PlayerData::Get().getIndustryLevel(id) / step);
    return product.IsZero() ? 1 : product;
}

bool CardEffectManager::getCardUpgradeRandom(int id)
{
    auto& chances = cache.CardUpgradeRandom;
    if (!chances) {
        chances.emplace();
        for (const AdditionData& entry : Entries(EffectType::FreeIndustryUpgrade))
            if (entry.coe1 != 0)
                for (const int industry : entry.fixedCoe)
                    (*chances)[industry] += entry.coe1;
    }
    double chance = chances->ValueOr(everyIndustry, 0);
    // The extra probability comes in only for an industry with an entry of its own; the shared
    // entry alone does not bring it.
    if (const double* own = chances->Find(id))
        chance += *own + CardUtils::GetAdditionProbCoe();
    return Roll(chance);
}

int CardEffectManager::getMoreIron()
{
    int percent = 0;
    // Rounded because 0.29 * 100 falls just under 29 in binary, and a plain cast would make it 28.
    for (const AdditionData& entry : Entries(EffectType::ExtraUpgradeIron))
        percent += int(std::nearbyint(entry.coe1 * 100));
    return Random::Range(0, 100) < percent ? 1 : 0;
}

bool CardEffectManager::getADRandom()
{
    // Without this test the extra probability could skip adverts for a player who has no such
    // effect.
    if (Entries(EffectType::FreeAdvert).empty())
        return false;
    return Roll(CachedTotal(cache.CardADRandomJumpOver, EffectType::FreeAdvert) + CardUtils::GetAdditionProbCoe());
}

double CardEffectManager::getRevolutionAddition()
{
    return CachedTotal(cache.CardRevolutionAddition, EffectType::RevolutionGain);
}

int CardEffectManager::getRevolutionCDTime()
{
    return CachedTotal(cache.CardRevolutionCDTime, EffectType::RevolutionSkips);
}

double CardEffectManager::getRevolutionReduce()
{
    return CachedTotal(cache.CardRevolutionReduce, EffectType::RevolutionCooldown);
}

double CardEffectManager::getDoubleBenefitTime()
{
    return CachedTotal(cache.CardDoubleBenefitTime, EffectType::DoubleBenefitTime);
}

double CardEffectManager::getDoubleBenefitAddition()
{
    return CachedTotal(cache.CardDoubleBenefitAddition, EffectType::DoubleBenefitEffect);
}

int CardEffectManager::getArenaMoreTicket()
{
    return CachedTotal(cache.CardArenaTicket, EffectType::ArenaTickets);
}

int CardEffectManager::getArenaResetCD()
{
    return CachedTotal(cache.CardArenaResetCD, EffectType::ArenaTicketRefills);
}
