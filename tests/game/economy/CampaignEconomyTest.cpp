// What the shipped tables of the economy must keep to.

#include "game/GameTest.h"
#include "game/core/LocalizationHelper.h"
#include "pace/PaceModel.h"

namespace {

using CampaignEconomy = GameTest;

TEST_F(CampaignEconomy, TheFirstGuidesCanAlwaysBePaidFor)
{
    Boot();
    // What the first guides make the player buy: industry 2 once, and industry 1 at levels 1 to 4.
    // The starting purse must cover the sum.
    BigNumber price = ObjectCap::Get(2).getUpgradePower();
    for (int level = 1; level < 5; ++level)
        price += ObjectCap::Get(1).getUpgradePower(level);
    EXPECT_LE(price.ToDouble(), Config::Get().BasePower);

    // The research guide comes right after the third industry has emptied the purse.
    const BigNumber firstResearch = Config::Get().Intensifies.front().getIntensifyCost();
    // One second of the base product of industry 3 has to pay for the first research.
    EXPECT_LE(firstResearch.ToDouble(), ObjectCap::Get(3).productBase);
}

TEST_F(CampaignEconomy, MilestonesAndResearchAreInOrderAndTheirProductsStayFinite)
{
    Boot();
    const Config& config = Config::Get();
    for (int id = 1; id <= Config::industryCount; ++id) {
        // With 1 as the start and the + 1 below, a milestone lies at least two levels above the
        // one before: 3 and then 5 passes, 3 and then 4 fails. The first may not come before level
        // 3.
        int previous = 1;
        for (const ObjectLevelAdd& milestone : config.ObjectLevelAdds[id - 1]) {
            SCOPED_TRACE(fmt::format("industry {}, level {}", id, milestone.proLevel));
            EXPECT_GT(milestone.proLevel, std::exchange(previous, milestone.proLevel) + 1);
            EXPECT_TRUE(milestone.proLevel >= 5 || !milestone.WaitsForPress());
            // Only industry 1 may have milestones that work on another industry.
            EXPECT_TRUE(id == 1 || milestone.proAddType == id);
            // Milestones, bonuses and research are all applied to the running game, so their
            // factors pile up for the check at the end.
            Game().powerObjectAddMultiply(milestone.proAddType, milestone.proAddNum);
        }
    }
    for (const AllLevelUp& bonus : config.AllLevelUps)
        Game().powerObjectAddMultiply(bonus.targetIndustry, bonus.addNum);

    BigNumber previous;
    for (const Intensify& research : config.Intensifies) {
        // Strictly rising, so two researches of equal cost fail.
        EXPECT_GT(research.getIntensifyCost(), std::exchange(previous, research.getIntensifyCost())) << research.id;
        // Holds both ways: the revolution type needs the revolution target, and no other type may
        // have it.
        EXPECT_EQ(research.intensifyType == IntensifyType::revolutionAdditon,
                  research.intensifyObject == Intensify::revolutionTarget);
        Game().intensifyAddMultiply(research.intensifyType, research.intensifyObject, research.intensifyNum);
    }
    // A product beyond the range of a double becomes infinite and would spoil each sum it enters.
    for (const ObjectCap& industry : config.ObjectCaps)
        EXPECT_TRUE(std::isfinite(industry.getPowerAdd() * industry.getOtherEffect(IntensifyType::product)));
}

TEST_F(CampaignEconomy, EveryMiracleHasItsWordsAndItsPicture)
{
    Boot();
    for (const Equipment& miracle : Config::Get().Equipments) {
        SCOPED_TRACE(miracle.id);
        for (const std::string& text : {Word(miracle.Name), Word(miracle.desc), miracle.DescribeCondition()})
            EXPECT_NE(text, "");
        EXPECT_NE(Sprite::Find(miracle.icon), Sprite());
    }
}

TEST_F(CampaignEconomy, ASensiblePlayerKeepsToThePace)
{
    Launch();
    const PaceReport report = PaceModel().Play(35);
    // The day of the first visit at which a count is reached, or -1 if it never is. As -1 fails
    // Ge(1), a goal that was missed cannot pass for an early one.
    const auto dayOf = [&](int PaceVisit::*count, int reached) {
        const auto visit =
            std::ranges::find_if(report.visits, [&](const PaceVisit& at) { return at.*count >= reached; });
        return visit == report.visits.end() ? -1 : visit->day;
    };
    using testing::AllOf, testing::Ge, testing::Le;

    EXPECT_LE(report.longestEarlyWait, 20);
    EXPECT_LE(report.unlockedAt.at(3), 6 * 60);
    EXPECT_THAT(dayOf(&PaceVisit::industries, 10), AllOf(Ge(1), Le(3)));
    EXPECT_THAT(dayOf(&PaceVisit::revolutions, 1), AllOf(Ge(1), Le(3)));
    EXPECT_THAT(dayOf(&PaceVisit::epoch, 2), AllOf(Ge(1), Le(3)));
    EXPECT_THAT(dayOf(&PaceVisit::epoch, 4), AllOf(Ge(14), Le(20)));
    for (const PaceVisit& visit : report.visits)
        EXPECT_GE(visit.purchases, 20) << "day " << visit.day;

    const PaceVisit& last = report.visits.back();
    // After the last visit some research and, for each industry, a milestone must still lie ahead.
    EXPECT_LT(last.research, std::ssize(Config::Get().Intensifies));
    for (const ObjectCap& industry : Config::Get().ObjectCaps) {
        EXPECT_NE(industry.NextMilestone(), nullptr) << industry.id;
        // Each industry must bring more than a thousandth of the whole income.
        EXPECT_GT(Game().powerObjectSec.at(industry.id) * 1000, last.powerPerSec)
            << industry.id << " is not worth buying";
    }
    // With 10 units, the total's Digits may reach 39 at most.
    EXPECT_LT(last.totalPower.Digits, 4 * std::ssize(Config::Get().moneyUnit));
}

} // namespace
