/*
 * Checks the wording and pictures of cards against the loaded tables. One test walks all giants,
 * groups and slots in three languages and passes each effect text to ExpectComplete. The others
 * write chosen numbers into the effect and rate tables first, so that whole sentences can be
 * compared whatever the tables hold.
 */
#include "CardTest.h"
#include "game/cards/SlotUtils.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/LocalizationManager.h"

namespace {

using enum EffectType;
using CardDescriptions = CardTest;

// An effect has targets exactly when its haveFixedCoe is set, so a card with a list that its
// effect does not use fails, and so does one that lacks a needed list.
void ExpectComplete(const std::string& effectId, int star, const std::vector<int>& targets)
{
    const std::string text = CardUtils::GetEffectDes(effectId, star, targets, false);
    EXPECT_THAT(text, testing::ContainsRegex("[1-9]"));
    // A brace would be a placeholder left unfilled, and six digits in a row a number written at
    // full length, such as 0.100000.
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[{}]|大臣|[0-9]{6}")));
    const EffectConfig& effect = CardManager::Instance().effectDict.at(effectId);
    EXPECT_EQ(effect.haveFixedCoe, !targets.empty());
    // Text with the wording for target 0 speaks for all targets at once, so the single names need
    // not appear.
    if (Contains(text, CardUtils::GetFixedCoeStr(effect.effectType, 0)))
        return;
    for (const int target : targets)
        EXPECT_THAT(text, testing::HasSubstr(CardUtils::GetFixedCoeStr(effect.effectType, target)));
}

// A word that is missing logs an error, which fails the test.
TEST_F(CardDescriptions, EveryGiantAndGroupIsCompleteAtEveryStarInEveryLanguage)
{
    for (const Language language : {Language::EN, Language::ZH_CN, Language::ZH_HK}) {
        LocalizationManager::Instance().TransLanguage(language);
        for (const auto& [id, giant] : Cards().giantDict) {
            // Building the trace also looks up these three words, so one that is missing fails
            // here although nothing compares it.
            SCOPED_TRACE(giant.GetGiantName() + giant.GetDes() + giant.GetGiantEffectName());
            EXPECT_TRUE(CardUtils::GetSprite(id) && CardUtils::GetPortrait(id) &&
                        CardUtils::GetCardDetailFrame(giant.maxStar));
            const auto& rates =
                ConfigManager::Instance().cardConfig.rateDict.at(int(CardUtils::GetRarity(giant.maxStar)));
            for (int star = giant.initStar; star <= giant.maxStar; ++star) {
                ExpectComplete(giant.effectId, star, giant.fixedCoe);
                // A star that the rate table lacks reads as 0 and fails the comparison instead of
                // throwing.
                EXPECT_GT(rates.ValueOr(star, 0), 1);
            }
        }
        for (const auto& [id, group] : Cards().groupDict) {
            SCOPED_TRACE(Word(group.name));
            ExpectComplete(group.effectId, group.effectStar, group.fixedCoe);
        }
        for (const SlotConfig& slot : ConfigManager::Instance().cardConfig.slotConfig)
            EXPECT_NE(slot.GetTitle(), slot.GetDes());
    }
}

TEST_F(CardDescriptions, ACardThatTheTableLacksShowsThePlaceholderPicture)
{
    const Sprite placeholder = CardUtils::GetSprite("");
    // Without a real picture here, the next comparison could hold between two empty sprites.
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(CardUtils::GetSprite("9999"), placeholder);
    EXPECT_NE(CardUtils::GetSprite("1"), placeholder);
}

TEST_F(CardDescriptions, TargetsDecideTheLines)
{
    // A full list reads like target 0: ten industries, or four troop classes. Three industries
    // give no text. The same limit of 4 reads as +2 for cavalry but +1 for artillery.
    const std::tuple<EffectType, std::vector<int>, double, std::string> cases[] = {
        {IndustryCost, {2}, 0.07, "Farming: upgrades cost 7% less"},
        {IndustryCost, {0}, 0.07, "All industries: upgrades cost 7% less"},
        {IndustryOutput, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, "All industries: output ×2"},
        {IndustryOutput, {1, 2, 3}, 2, ""},
        {SoldierHealth, {1, 2, 3, 4}, 0.1, "All: troop health +10%"},
        {SoldierLimit, {3, 4}, 4, "Cavalry: troop limit +2\nArtillery: troop limit +1"},
    };
    for (const auto& [type, targets, coe1, expected] : cases) {
        Cards().effectDict.at(CardUtils::GetEffectId(type)).coe1_star1 = coe1;
        EXPECT_EQ(CardUtils::GetEffectDes(CardUtils::GetEffectId(type), 1, targets, false), expected);
    }
    EXPECT_EQ(CardUtils::GetRedFontStr("产出5%"), "产出<color=#FF0000>5</color><color=#FF0000>%</color>");
}

TEST_F(CardDescriptions, TheCombinedPageSumsAmountsButNeverLevelSteps)
{
    // The rate shows up as the first line, because the giant put in slot 1 below is an R at star
    // 1.
    ConfigManager::Instance().cardConfig.rateDict.at(int(CardRarity::R)).at(1) = 1.2f;
    // Both numbers add up: 10% + 20% is 30%, and 5 + 10 is 15 minutes.
    Give(LuckyCarrotHarvest, {}, 0.1, 5);
    Give(LuckyCarrotHarvest, {}, 0.2, 10);
    // Equal steps of 10 levels merge into one line, 2 + 3 = 5. The two cost effects below differ
    // in their step, 10 and 20, so each keeps its own line.
    Give(IndustryOutputPerLevels, {2}, 10, 2);
    Give(IndustryOutputPerLevels, {2}, 10, 3);
    Give(IndustryCostPerLevels, {2}, 10, 0.1);
    Give(IndustryCostPerLevels, {2}, 20, 0.1);
    SlotUtils::Choose(1, Give(IndustryCost, {0}, 0.1));
    EXPECT_EQ(CardUtils::GetAllEffecCombineDes(), "Population: output ×1.2\n"
                                                  "All industries: upgrades cost 10% less\n"
                                                  "30% chance that a harvest pays 15 min more income\n"
                                                  "Farming: output ×5 per 10 levels, added up\n"
                                                  "Farming: upgrades cost 10% less every 10 levels\n"
                                                  "Farming: upgrades cost 10% less every 20 levels\n");
}

} // namespace
