/*
 * Checks buying research and finding miracles, two suites on one fixture. BuyIntensify charges for
 * a row, applies its effect and counts towards miracles; a miracle found this way waits in
 * unlockEquipDic until ActivateEquipment puts its factor into the income.
 */
#include "game/economy/EconomyRulesTest.h"
#include "game/economy/EquipmentManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ResearchRules = EconomyRulesTest;
using MiracleRules = EconomyRulesTest;

TEST_F(ResearchRules, ARowIsChargedAndCountedOnce)
{
    // Row 5 costs 2.5e12, far beyond the 1000 held. Row 1 costs 100, and the repeated purchase
    // must not charge it again, so 900 remain.
    EXPECT_FALSE(Game().BuyIntensify(5));
    EXPECT_TRUE(Game().BuyIntensify(1));
    EXPECT_FALSE(Game().BuyIntensify(1));
    Start();
    EXPECT_EQ(Game().curPower, 900);
    EXPECT_EQ(Income(), 3);
    EXPECT_EQ(MainMissionData::Get().techCount, 1);
}

TEST_F(ResearchRules, ReductionsMultiplyButNeverReachZero)
{
    Game().BuyIntensify(3);
    Game().BuyIntensify(4);
    // Row 3 takes 15% off industry 1 alone and row 4 halves both prices: 20 × 0.85 × 0.5 = 8.5,
    // and 30 × 0.5 = 15 for industry 3.
    EXPECT_NEAR(ObjectCap::Get(1).getUpgradePower().ToDouble(), 20 * 0.85 * 0.5, 1e-6);
    EXPECT_EQ(ObjectCap::Get(3).getUpgradePower(), 15);
    // A reduction by the whole price would make the factor 0, so it is held at 1e-50 instead.
    Game().intensifyAddMultiply(IntensifyType::levelUpReduce, 1, 1);
    EXPECT_EQ(Game().getIntensifyAdd(IntensifyType::levelUpReduce, 1), 1e-50);
}

TEST_F(ResearchRules, RowsDescribeThemselves)
{
    const auto& rows = ConfigManager::Instance().Intensifies;
    EXPECT_EQ(rows.at(2).Describe(), "All income ×1.5");
    EXPECT_EQ(rows.at(3).Describe(), "Population upgrades 15% cheaper");
    EXPECT_EQ(rows.at(5).Describe(), "Revolutions grow 25% faster");
    EXPECT_EQ(rows.at(5).GetIconPath(), "Sprites/ObjectIcon/ObjectIcon_0");
    EXPECT_EQ(rows.at(5).getIntensifyCost(), 2.5e12);
}

TEST_F(MiracleRules, OneIsFoundOnceAndCountsOnlyWhenActivated)
{
    EquipmentManager& miracles = EquipmentManager::Instance();
    Game().BuyIntensify(3);
    EXPECT_EQ(miracles.getEquipmentInfo(2).DescribeCondition(), "To find: research 1/2 times");
    // The miracle is not found yet, so this activation must do nothing; the income is still 1
    // after it is found.
    miracles.ActivateEquipment(2);
    Game().BuyIntensify(4);
    EXPECT_THAT(Player().unlockEquipDic, ElementsAre(2));
    EXPECT_EQ(Income(), 1);

    // Once it is activated, gaining it again or repeating the checks must neither list it anew nor
    // apply its factor of 5 twice. The unknown 99 is ignored.
    miracles.ActivateEquipment(2);
    Game().gainEquipment(2);
    miracles.CheckUnlockByType(UnLockType::intensifyTimes);
    miracles.CheckUnlockByType(UnLockType::wonder);
    miracles.UnlockEquipment(99);
    EXPECT_THAT(Player().unlockEquipDic, IsEmpty());
    EXPECT_EQ(Income(), 5);
    miracles.UnlockEquipment(1);
    // Counts miracle 2, which is active, and miracle 1, which is merely found.
    EXPECT_EQ(Game().GetUnlockMiracleCount(), 2);
}

TEST_F(MiracleRules, EachConditionIsCheckedAtItsOwnMoment)
{
    // War level 3 falls one short of the condition, which level 4 meets below.
    WarData::Get().curWarLevel = 3;
    EquipmentManager::Instance().CheckUnlockByType(UnLockType::stageLevel);
    AddLevels(1, 1);
    EXPECT_THAT(Player().unlockEquipDic, IsEmpty()) << "two levels passed, and no milestone taken";

    WarData::Get().curWarLevel = 4;
    EquipmentManager::Instance().CheckUnlockByType(UnLockType::stageLevel);
    AddLevels(1, 6);
    Game().UpgradeObjectLevel(1, 0);
    EXPECT_THAT(Player().unlockEquipDic, ElementsAre(3, 4));
    Game().UpgradeObjectLevel(1, 0);
    Game().CompleteRevolution();
    EXPECT_THAT(Player().unlockEquipDic, ElementsAre(3, 4, 5, 6));
}

} // namespace
