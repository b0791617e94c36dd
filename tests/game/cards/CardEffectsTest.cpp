/*
 * Checks what owned giants and groups do to the game's numbers. Tests make up giants with Give,
 * which also recounts the additions, and then read the result through Effects() or Cards(). The
 * first test covers the whole effect table with two giants per kind; the rest cover target 0, the
 * slots, duplicates and groups, and saved ids that no table knows.
 */
#include "CardTest.h"
#include "game/cards/CardEffectHelper.h"
#include "game/cards/CardEffectManager.h"
#include "game/cards/SlotUtils.h"

namespace {

using enum EffectType;
using CardEffects = CardTest;
using Query = std::function<double()>;

CardEffectManager& Effects()
{
    return CardEffectManager::Instance();
}

// Turns a yes-or-no roll into a query for its frequency. Over 10000 rolls the standard deviation
// is at most 0.005, so a tolerance of 0.03 leaves six of them. The roll is captured by value
// because the query outlives this call.
Query HowOften(std::function<bool()> roll)
{
    return [roll] {
        constexpr int rolls = 10000;
        int hits = 0;
        for (int i = 0; i < rolls; ++i)
            hits += roll();
        return double(hits) / rolls;
    };
}

TEST_F(CardEffects, EveryKindAnswersAtItsQuery)
{
    // Two giants have the effect, with the same values, for target 2, whose industry is at level 25.
    struct Case {
        EffectType type;
        double coe1, coe2, without, with;
        Query query;
        double tolerance = 1e-9;
    };
    constexpr double byChance = 0.03;
    // Outputs add up, 2.5 + 2.5 = 5, while costs multiply, 0.8 × 0.8 = 0.64. Level 25 holds two
    // whole steps of 10, so output per levels is 2 × 1.5 for each giant, 6 in all, and cost is 0.9
    // to the fourth power, 0.6561. Counts drop their fraction per giant before adding: 1.9 twice
    // gives 2, where cutting the sum 3.8 would give 3.
    std::vector<Case> cases{
        {IndustryOutput, 2.5, 0, 1, 5, [] { return Effects().getCardAddition(2); }},
        {MinisterOutput, 2, 3, 1, 4, [] { return Effects().getCardAddition(2); }},
        {IndustryCost, 0.2, 0, 1, 0.64, [] { return Effects().getCardReduce(2); }},
        {IndustryOutputPerLevels, 10, 1.5, 1, 6, [] { return Effects().getCardLevelAddition(2); }},
        {IndustryCostPerLevels, 10, 0.1, 1, 0.6561, [] { return Effects().getCardLevelReduce(2).ToDouble(); }},
        {FreeIndustryUpgrade, 0.2, 0, 0, 0.4, HowOften([] { return Effects().getCardUpgradeRandom(2); }), byChance},
        {FreeAdvert, 0.15, 0, 0, 0.3, HowOften([] { return Effects().getADRandom(); }), byChance},
        {ExtraUpgradeIron, 0.1, 0, 0, 0.2, HowOften([] { return Effects().getMoreIron(); }), byChance},
        {RevolutionGain, 0.3, 0, 0, 0.6, [] { return Effects().getRevolutionAddition(); }},
        {RevolutionSkips, 1.9, 0, 0, 2, [] { return Effects().getRevolutionCDTime(); }},
        {RevolutionCooldown, 2.25, 0, 0, 4.5, [] { return Effects().getRevolutionReduce(); }},
        {BetterChances, 0.02, 0, 0, 0.04, CardUtils::GetAdditionProbCoe},
        {DoubleBenefitTime, 10, 0, 0, 20, [] { return Effects().getDoubleBenefitTime(); }},
        {DoubleBenefitEffect, 0.25, 0, 0, 0.5, [] { return Effects().getDoubleBenefitAddition(); }},
        {ArenaTicketRefills, 2.9, 0, 0, 4, [] { return Effects().getArenaResetCD(); }},
        {ArenaTickets, 3.9, 0, 0, 6, [] { return Effects().getArenaMoreTicket(); }},
        {ExtraSingleDraws, 1.5, 0, 0, 2, [] { return CardEffectHelper::Instance().GetExtraSingleDrawCount(); }},
    };
    // WholeTotal also cuts each giant's value first, so 2.5 twice is 4 and not 5.
    for (const EffectType type :
         {TotalTroopLimit, CarrotGrowthTime, CarrotIncome, CarrotsAtOnce, BattleReward, DailyMissionDiamonds})
        cases.push_back({type, 2.5, 0, 0, 4, [type] { return Cards().WholeTotal(type); }});
    for (const EffectType type : {LuckyCarrotHarvest, FreeWatering})
        cases.push_back({type, 0.1, 30, 0, 0.2, [type] { return Cards().Total(type); }});
    // Taking target 1 away shows that the effect reaches target 2 and not its neighbour as well.
    for (const EffectType type :
         {SoldierHealth, SoldierAttack, SoldierAttackSpeed, SoldierUpgradeCost, FreeSoldierUpgrade, ExtraSoldierLevels,
          SoldierLimit, SkillCooldown, MineYield, SkillStartTime})
        cases.push_back({type, 2, 0, 0, 4, [type] { return Cards().TotalFor(type, 2) - Cards().TotalFor(type, 1); }});
    // An effect added to the table without a case here stops the test.
    ASSERT_EQ(cases.size(), Cards().effectDict.size());

    // Levels are indexed from 0, so industry 2 is at index 1.
    PlayerData::Get().objectLevel.at(1) = 25;
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.type));
        // Giants of earlier cases would still count otherwise: MinisterOutput shares its query
        // with IndustryOutput and would start at 5 instead of 1.
        LoseAll();
        EXPECT_EQ(test.query(), test.without);
        Give(test.type, {2}, test.coe1, test.coe2);
        const std::string last = Give(test.type, {2}, test.coe1, test.coe2);
        EXPECT_NEAR(test.query(), test.with, test.tolerance);
        // Of two giants with the same effect, the one gained last, at star 2, is named.
        EXPECT_EQ(CardUtils::GetEffectGiantId(test.type), last);
    }
}

TEST_F(CardEffects, TargetZeroReachesEveryIndustryButGetsNoExtraLuck)
{
    Give(IndustryCost, {0}, 0.1);
    Give(IndustryCost, {2}, 0.2);
    // Industry 2 gets both reductions, 0.9 × 0.8, and industry 3 only the one for target 0.
    EXPECT_DOUBLE_EQ(Effects().getCardReduce(2), 0.72);
    EXPECT_DOUBLE_EQ(Effects().getCardReduce(3), 0.9);

    Give(FreeIndustryUpgrade, {0}, 0.1);
    Give(FreeIndustryUpgrade, {2}, 0.2);
    Give(BetterChances, {}, 0.3);
    // The extra luck of 0.3 is added once, to the giant for target 2: 0.1 + 0.2 + 0.3 = 0.6.
    // Industry 3 stays at 0.1, where luck would have made it 0.4.
    EXPECT_NEAR(HowOften([] { return Effects().getCardUpgradeRandom(2); })(), 0.6, 0.03);
    EXPECT_NEAR(HowOften([] { return Effects().getCardUpgradeRandom(3); })(), 0.1, 0.03);
}

TEST_F(CardEffects, AMinisterCountsAgainOnlyInItsOwnOffice)
{
    // 1.5 has an exact binary form, so the products below can be compared without a tolerance.
    ConfigManager::Instance().cardConfig.rateDict.at(int(CardRarity::R)).at(1) = 1.5;
    const std::string minister = Give(MinisterOutput, {3}, 2, 4);
    SlotUtils::Choose(3, minister);
    // In its own office all three factors count: 2 × 4 × 1.5 = 12.
    EXPECT_EQ(Cards().GetIndustryAddition(3), 12);

    // Choosing another slot moves the minister. Industry 3 keeps only the plain 2, and industry 4
    // gets the star's rate of 1.5 but not the 4.
    SlotUtils::Choose(4, minister);
    EXPECT_EQ(Cards().GetIndustryAddition(3), 2);
    EXPECT_EQ(Cards().GetIndustryAddition(4), 1.5);

    // Choosing a giant for the slot that it already holds takes it out again, and it then has the
    // index -1.
    SlotUtils::Choose(4, minister);
    EXPECT_EQ(SlotUtils::GetSlotIndex(minister), -1);
    EXPECT_EQ(Cards().GetIndustryAddition(4), 1);
}

TEST_F(CardEffects, ADuplicatePaysPointsAndTheLastMemberActivatesItsGroup)
{
    const GroupConfig& group = Cards().groupDict.at("2");
    for (const std::string& member : group.giantGroupId) {
        // Checked before each member is gained, so the flag may rise only with the last one.
        EXPECT_FALSE(CardData::Get().unlockNewGroup);
        EXPECT_TRUE(Gain(member));
    }
    EXPECT_TRUE(CardData::Get().unlockNewGroup);
    EXPECT_EQ(Cards().GetAdditionList(group.effectId)->back().groupId, "2");

    EXPECT_FALSE(Gain(group.giantGroupId.front()));
    // The total equals the price of this one duplicate, so the new members paid nothing.
    EXPECT_EQ(CardData::Get().giantPoint, CardUtils::GetTransGiantPoint(group.giantGroupId.front()));
    EXPECT_EQ(CardData::Get().giant, group.giantGroupId);
    EXPECT_THAT(CardData::Get().group, testing::ElementsAre("2"));
}

TEST_F(CardEffects, SavedIdsThatTheTablesLackAreKeptAndIgnored)
{
    // The ids are written straight into the saved data, since GainCard works from the tables.
    CardData::Get().slotDict.at("1") = "999";
    CardData::Get().GainGiant("999", 2);
    CardData::Get().GainGroup("999");
    Boot();
    EXPECT_TRUE(Cards().addition.empty());
    EXPECT_TRUE(SlotUtils::IsEmpty(1));
    // The only owned giant is unknown, so there is none to pick and the id comes back empty.
    EXPECT_EQ(CardUtils::GetRanGainGiantId(), "");

    Gain("1");
    Boot();
    // The unknown id keeps its place in the list, and the known giant follows it.
    EXPECT_THAT(CardData::Get().giant, testing::ElementsAre("999", "1"));
}

} // namespace
