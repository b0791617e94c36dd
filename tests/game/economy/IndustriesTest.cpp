/*
 * Checks what industries cost, what they pay and how their bonuses combine. AddLevels brings an
 * industry to the state a test needs, UpgradeObjectLevel presses its button, and Income reads the
 * resulting rate, in which an industry pays its number times its level before factors. A Start in
 * the middle reloads the game, so the figures after it also prove that progress was stored.
 */
#include "game/economy/EconomyRulesTest.h"

namespace {

using testing::ElementsAre;

using Industries = EconomyRulesTest;

TEST_F(Industries, EachBuyModeOffersItsLevelsAtTheirSummedPrice)
{
    struct Case {
        int id;
        UpgradeMode mode;
        double held;
        int levels;
        double price;
    };
    // Industry 1 is at level 1 with steps of 20, 40, 80 ...; industry 3 likewise with 60, 120, 240 ...
    AddLevels(3, 1);
    // Ten steps from 20 sum to 20 × (2^10 − 1). Max counts the steps that the holding covers: 419
    // buys 60 + 120, and 420 also buys the 240. With 59 it still offers one level at 60, and with
    // plenty it stops at 2 levels for industry 1 and 4 for industry 3.
    for (const Case& offer : {Case{1, UpgradeMode::Single, 0, 1, 20},
                              {1, UpgradeMode::Ten, 0, 10, 20 * 1023},
                              {1, UpgradeMode::Hundred, 0, 100, 20 * std::pow(2, 100)},
                              {1, UpgradeMode::Max, 1e9, 2, 60},
                              {3, UpgradeMode::Max, 59, 1, 60},
                              {3, UpgradeMode::Max, 419, 2, 180},
                              {3, UpgradeMode::Max, 420, 3, 420},
                              {3, UpgradeMode::Max, 1e9, 4, 900},
                              {4, UpgradeMode::Ten, 1e9, 0, 40}}) {
        SCOPED_TRACE(fmt::format("industry {}, {}, holding {}", offer.id, NameOf(offer.mode), offer.held));
        Player().UpgradeMode = offer.mode;
        Game().curPower = offer.held;
        BigNumber price;
        EXPECT_EQ(ObjectCap::Get(offer.id).GetMaxLevelUp(price), offer.levels);
        // Comparing the ratio keeps the tolerance relative, from 20 up to 20 × 2^100, and hides
        // the missing 1 in the sum for a hundred levels.
        EXPECT_NEAR(price.ToDouble() / offer.price, 1, 1e-8);
    }
    EXPECT_EQ(ObjectCap::Get(1).getUpgradePower(0), 20);
    EXPECT_EQ(ObjectCap::Get(1).getUpgradePower(4), 160);
}

TEST_F(Industries, APressedMilestoneBlocksThoseBehindItAndLosesNone)
{
    const ObjectCap& population = ObjectCap::Get(1);
    AddLevels(2, 1);
    AddLevels(1, 8);
    AddLevels(1, 1);
    // Industry 1 has 1 + 8 + 1 = 10 levels, doubled, and industry 2 adds 2. The presses below
    // change the factors but leave the 10 as it is.
    EXPECT_EQ(Income(), 10 * 2 + 2);
    EXPECT_EQ(population.getUpgradeLable(), AddLable::levelUp);

    EXPECT_TRUE(Game().UpgradeObjectLevel(1, 0));
    EXPECT_EQ(Income(), 10 * 2 * 3 + 2 * 4) << "the milestone on the very next level comes with the press";
    EXPECT_EQ(population.getUpgradeLable(), AddLable::getThough);

    EXPECT_TRUE(Game().UpgradeObjectLevel(1, 0));
    EXPECT_EQ(population.getUpgradeLable(), AddLable::intensify);
    EXPECT_FALSE(Game().UpgradeObjectLevel(1, 0));
    EXPECT_EQ(Player().levelUpTimes, 3);
    Start();
    EXPECT_EQ(Income(), (10 * 2 * 3 * 2 + 2 * 4) * 5);
    // The step from level 10 costs 20 × 2^9 = 10,240.
    EXPECT_EQ(ObjectCap::Get(1).getUpgradePower(), 10 * 1024);
}

TEST_F(Industries, UnlockingCountsForTheTutorialAndOnlyUpgradesPayIron)
{
    AddLevels(2, 1);
    EXPECT_THAT(GuideData::Get().conditionList, ElementsAre("None"));
    AddLevels(3, 1);
    EXPECT_THAT(GuideData::Get().conditionList, ElementsAre("None", "UnlcokThree"));
    EXPECT_EQ(Player().budget, 0);
    // Industry 3 got its first level above, so these seven are upgrades and pay 1 iron each.
    AddLevels(3, 7);
    EXPECT_EQ(Player().budget, 7);
    EXPECT_EQ(GuideData::Get().unlockCount, 3);
}

TEST_F(Industries, TheLastIndustryToReachALevelTakesTheBonusForAllOnce)
{
    for (int id = 1; id <= 10; ++id)
        AddLevels(id, 1);
    for (int id = 2; id <= 9; ++id)
        AddLevels(id, 1);
    // Industries 1 to 9 are at level 2 and their numbers sum to 45; industry 10 is at level 1 and
    // holds the bonus back.
    EXPECT_EQ(Income(), 2 * 45 + 10);
    // Passing level 2 here completes the set. The later level of industry 9 must not take the same
    // bonus again, so the factor of 7 appears once.
    AddLevels(10, 2);
    AddLevels(9, 1);
    EXPECT_THAT(Player().allLevelUpUnlock, ElementsAre(2));
    EXPECT_EQ(Income(), (2 * 36 + 3 * 9 + 3 * 10) * 7);
}

TEST_F(Industries, EveryFactorCountsAndEmptyStoresAreRebuiltFromProgress)
{
    AddLevels(1, 3);
    Game().getIntensify(1);
    Game().getIntensify(2);
    Game().getIntensify(4);
    Game().gainEquipment(1);
    Game().AddIndustryMedicine(2);
    Game().AddIndustryMedicine(3);
    Game().RevolutionBonus = 10;
    Player().powerPerMult = 4;
    Game().SyncDoubleBenefitTime();
    // Levels, milestone, research twice, miracle, medicine, revolution, villages, double income.
    constexpr double expected = 4 * 2 * 3 * 1.5 * 2 * 5 * 10 * 4 * 2;
    Start();
    EXPECT_EQ(Income(), expected);

    // With the stored factors emptied, loading has to work them out again from the progress
    // records; the stray 99 must not disturb that.
    Player().industryUnlockAddition.clear();
    Player().equipmentAddition.clear();
    Player().intensifyAddition.clear();
    Player().intensifyDic.push_back(99);
    GameManager::Save();
    Start();
    EXPECT_EQ(Income(), expected);
    // Research row 4 halves upgrade costs, hence the division by 2.
    EXPECT_EQ(Game().powerCostPerSec, (160 + 540) / 2);
}

TEST_F(Industries, EachEvolvesOnceAfterANewEpoch)
{
    Player().EnterNewEpoch();
    Player().RefreshIndustryRevolution(2);
    EXPECT_EQ(ObjectCap::Get(1).getUpgradeLable(), AddLable::evolution);
    EXPECT_EQ(ObjectCap::Get(2).getUpgradeLable(), AddLable::intensify);
}

} // namespace
