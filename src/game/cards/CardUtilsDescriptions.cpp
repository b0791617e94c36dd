/*
 * Puts effects into words in the current language. An effect's localized pattern is filled by Line
 * with the target's name and two coefficients, which ValuesFor has first fitted to the target.
 * GetEffectDes describes a single effect at one star, while GetAllEffecCombineDes sums up the
 * whole collection from the maps that CardManager has built, so it needs a finished rebuild.
 * Targets count from 1 throughout, and 0 stands for all of them.
 */
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ConfigManager.h"

namespace {

using enum EffectType;
using Values = std::array<double, 2>;

// Target n has the name at n - 1, so the order is fixed by the target numbers in the tables. The
// length matters too: DescribedTargets compares it with the number of targets to decide when to
// say "all".
constexpr std::array industryName{"人口", "农业", "工业", "交通", "能源", "政治", "医疗", "娱乐", "文化", "科研"};
constexpr std::array soldierType{"步兵", "弓兵", "骑兵", "炮兵"};
constexpr std::array mineType{"钻石", "铁块"};
constexpr int everyTarget = 0;

bool IsOneOf(EffectType type, std::initializer_list<EffectType> kinds)
{
    return std::ranges::count(kinds, type) > 0;
}

// These two families say "all" when every target is listed, and otherwise describe two targets at most.
bool IsIndustryFamily(EffectType type)
{
    return IsOneOf(type,
                   {IndustryOutput, IndustryCost, IndustryOutputPerLevels, IndustryCostPerLevels, FreeIndustryUpgrade});
}

bool IsSoldierFamily(EffectType type)
{
    return IsOneOf(
        type, {SoldierHealth, SoldierAttack, SoldierAttackSpeed, SoldierUpgradeCost, SkillCooldown, SkillStartTime});
}

// The targets that get a line each.
std::vector<int> DescribedTargets(EffectType type, const std::vector<int>& targets)
{
    // One target is enough here, because GetEffectDes puts the title of a single slot into the
    // text.
    if (type == MinisterOutput && !targets.empty())
        return {targets.front()};
    const bool industries = IsIndustryFamily(type), soldiers = IsSoldierFamily(type);
    if ((industries && targets.size() == industryName.size()) || (soldiers && targets.size() == soldierType.size()))
        return {everyTarget};
    // Two industries get two lines, three get none, and all ten get one line for the whole. Other
    // kinds get up to four lines. The count alone decides; the targets themselves are not
    // compared.
    const size_t most = industries || soldiers ? 2 : 4;
    return targets.size() <= most ? targets : std::vector<int>();
}

// A rider takes up two places of a troop limit, and a machine four.
Values ValuesFor(EffectType type, int target, Values values)
{
    constexpr int cavalry = 3, artillery = 4;
    // A limit raised by 20 reads as 20 for infantry, 10 for cavalry and 5 for artillery.
    if (type == SoldierLimit)
        values[0] *= target == cavalry ? 0.5 : target == artillery ? 0.25 : 1;
    return values;
}

std::string Line(const EffectConfig& effect, int target, Values values)
{
    // Chances are stored as fractions: 0.15 is shown as 15.
    if (const int percentage = CardUtils::GetProbCoeIndex(effect.effectType); percentage != -1)
        values[percentage] *= 100;
    // Fifteen digits hide the rounding noise of the multiplication: 0.07 * 100 would otherwise
    // print as 7.000000000000001.
    const std::string first = fmt::format("{:.15g}", values[0]), second = fmt::format("{:.15g}", values[1]);
    // With targets, the name comes first and moves both values one place on, so haveFixedCoe must
    // agree with the placeholders of the pattern.
    if (!effect.haveFixedCoe)
        return Format(effect.GetDes(), first, second);
    return Format(effect.GetDes(), CardUtils::GetFixedCoeStr(effect.effectType, target), first, second);
}

// The lines of one effect, with the entries for the same target summed. A step of levels is no amount, so only entries
// with the same step go together.
std::string CombinedLines(const EffectConfig& effect, const std::vector<AdditionData>& entries)
{
    const bool stepped = IsOneOf(effect.effectType, {IndustryOutputPerLevels, IndustryCostPerLevels});
    OrderedMap<std::pair<int, double>, Values> byTargetAndStep;
    for (const AdditionData& entry : entries)
        for (const int target : effect.haveFixedCoe ? entry.fixedCoe : std::vector{everyTarget}) {
            const Values values = ValuesFor(entry.type, target, {entry.coe1, entry.coe2});
            // For stepped kinds, 1 and 2 per 10 levels for the same industry merge into 3 per 10
            // levels, while an entry per 25 levels keeps a line of its own. Other kinds share the
            // step 0, so all entries for a target merge.
            Values& sum = byTargetAndStep[{target, stepped ? entry.coe1 : 0}];
            sum = {stepped ? values[0] : sum[0] + values[0], sum[1] + values[1]};
        }
    std::string lines;
    for (const auto& [key, sum] : byTargetAndStep)
        lines += Line(effect, key.first, sum) + '\n';
    return lines;
}

} // namespace

std::string CardUtils::GetFixedCoeStr(EffectType type, int target)
{
    if (IsIndustryFamily(type) || type == MinisterOutput)
        return Word(target == everyTarget ? "全体" : industryName.at(target - 1));
    if (IsSoldierFamily(type) || IsOneOf(type, {FreeSoldierUpgrade, ExtraSoldierLevels, SoldierLimit}))
        return Word(target == everyTarget ? "全部" : soldierType.at(target - 1));
    if (type == MineYield)
        return Word(target == everyTarget ? "全部" : mineType.at(target - 1));
    // The remaining kinds have no named targets.
    return {};
}

int CardUtils::GetProbCoeIndex(EffectType type)
{
    if (IsOneOf(type, {IndustryCost, FreeIndustryUpgrade, SoldierHealth, SoldierAttack, SoldierAttackSpeed,
                       SoldierUpgradeCost, FreeSoldierUpgrade, ExtraSoldierLevels, RevolutionGain, LuckyCarrotHarvest,
                       FreeWatering, FreeAdvert, BetterChances, DoubleBenefitEffect, ExtraUpgradeIron, MineYield}))
        return 0;
    // The first value of this kind is a number of levels, so the percentage is the second.
    return type == IndustryCostPerLevels ? 1 : -1;
}

std::string CardUtils::GetEffectDes(std::string_view effectId, int effectStar, const std::vector<int>& fixedCoe,
                                    bool useRedFont)
{
    const EffectConfig& effect = CardManager::Instance().effectDict.at(effectId);
    const EffectType type = effect.effectType;
    const Values values = GetCoe(effectId, effectStar);

    std::string text;
    for (const int target : effect.haveFixedCoe ? DescribedTargets(type, fixedCoe) : std::vector{everyTarget}) {
        // The line feed goes between lines, so the text does not end in one, unlike the combined
        // description.
        text += (text.empty() ? "" : "\n") + Line(effect, target, ValuesFor(type, target, values));
        if (type == MinisterOutput && target != everyTarget)
            text = ReplaceAll(text, "大臣", ConfigManager::Instance().cardConfig.slotConfig.at(target - 1).GetTitle());
    }
    return useRedFont ? GetRedFontStr(text) : text;
}

std::string CardUtils::GetAllEffecCombineDes()
{
    const CardManager& cards = CardManager::Instance();
    std::string industries, oneValue, twoValues;
    // These multipliers already contain the giants, the groups and the slots. That is why the loop
    // below leaves out the two output kinds, which would otherwise be listed twice.
    for (const auto& [industry, multiplier] : cards.industryAddition)
        industries += Format(cards.effectDict.at(GetEffectId(IndustryOutput)).GetDes(),
                             GetFixedCoeStr(IndustryOutput, industry), GetRateStr(multiplier)) +
                      '\n';
    for (const auto& [effectId, entries] : cards.addition) {
        const EffectConfig& effect = cards.effectDict.at(effectId);
        if (!IsOneOf(effect.effectType, {IndustryOutput, MinisterOutput}))
            (effect.coe2_star1 == 0 ? oneValue : twoValues) += CombinedLines(effect, entries);
    }
    return industries + oneValue + twoValues;
}

std::string CardUtils::GetRedFontStr(std::string_view des)
{
    // Each character is wrapped by itself, so "5%" gets two pairs of tags. The tag contains
    // digits, so text that is already marked must not be passed in again. Going byte by byte is
    // fine for Chinese text, as UTF-8 uses no ASCII bytes inside longer characters.
    std::string marked;
    for (const char letter : des)
        if (Contains("0123456789%.", {&letter, 1}))
            marked += fmt::format("<color=#FF0000>{}</color>", letter);
        else
            marked += letter;
    return marked;
}

std::string CardUtils::GetRateStr(double rate)
{
    // Six significant digits turn 1.2000000477 into 1.2.
    return fmt::format("{:.6g}", rate);
}
