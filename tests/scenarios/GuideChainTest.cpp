/*
 * Starts the game on saves prepared at one point of the guide chain, and checks which guide comes
 * next and what keeps one closed. The due guide, its recorded events and the revolutions go into
 * the records before the start. The tests then call GuideManager directly or let time pass, and
 * read the result from the open panel, the manager's fields or the records after a restart.
 */
#include "driver/Guides.h"
#include "driver/Scenario.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/progression/PlotManager.h"

namespace {

// The order of the guides and when each may open, on saves prepared at some point of the chain.
class GuideChain : public Scenario {
protected:
    Driver& StartAt(GuideType due, std::vector<GuideCondition> reached = {}, int revolutions = 0)
    {
        return Start([=] {
            GuideData& guides = GuideData::Get();
            guides.guideIndex = int(due);
            // Events are saved by name, not by number.
            for (const GuideCondition condition : reached)
                guides.conditionList.push_back(NameOf(condition));
            PlayerData::Get().revolutionCount = revolutions;
        });
    }
    static GuideManager& Guides() { return GuideManager::Instance(); }
    static std::string Opened()
    {
        const GuidePanel* guide = OpenGuide();
        return guide ? guide->Identity() : "";
    }
};

TEST_F(GuideChain, NextGuidePassesTheGuidesThatHaveNothingToShowAndStopsAtTheEnd)
{
    struct Case {
        GuideType from;
        int revolutions;
        bool activities;
        GuideType to;
    };
    // From Guide8_1, one revolution passes over Guide9 and leads to Guide10; with the activities
    // closed Guide10 is passed over too, which leaves Max, the end.
    const Case cases[] = {
        {GuideType::Guide1, 0, true, GuideType::Guide2},    {GuideType::Guide8_1, 0, true, GuideType::Guide9},
        {GuideType::Guide8_1, 1, true, GuideType::Guide10}, {GuideType::Guide8_1, 1, false, GuideType::Max},
        {GuideType::Guide9, 0, false, GuideType::Max},      {GuideType::Guide10, 0, true, GuideType::Max},
        {GuideType::Max, 0, true, GuideType::Max},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(fmt::format("from {}, {} revolutions, activities {}", NameOf(step.from), step.revolutions,
                                 step.activities));
        options.overrides.push_back(fmt::format("openActivity={}", step.activities));
        TempFolder device;
        options.data = device.Path();
        driver.reset();
        driver.emplace(options).Prepare([&] {
            GuideData::Get().guideIndex = int(step.from);
            PlayerData::Get().revolutionCount = step.revolutions;
        });
        // Set by hand so that the check below can see NextGuide clear it. From Max there is no
        // next guide, and the flag is expected to stay as it was.
        Guides().InGuide = true;
        Guides().NextGuide();
        EXPECT_EQ(Guides().CurGuideType, step.to);
        EXPECT_EQ(Guides().InGuide, step.from == GuideType::Max);
        driver->Restart();
        EXPECT_EQ(GuideData::Get().guideIndex, int(step.to)) << "saved";
        options.overrides.pop_back();
    }
}

TEST_F(GuideChain, AGuideOpensOnlyWithTheTutorialOnItsEventRecordedAndNoPlotShowing)
{
    std::erase(options.overrides, "useGuide=false");
    Driver& game = StartAt(GuideType::Guide2);
    game.Wait(1);
    EXPECT_EQ(Opened(), "") << "three industries are not open yet";
    EXPECT_FALSE(Guides().IsReachCondition());
    // An event recorded early counts once its guide is due.
    Guides().ReachCondition(GuideCondition::UnlcokFour);
    // Recording the same event again must leave a single entry in the list.
    Guides().ReachCondition(GuideCondition::UnlcokFour);
    EXPECT_EQ(std::ranges::count(GuideData::Get().conditionList, "UnlcokFour"), 1);
    Guides().CurGuideType = GuideType::Guide3;
    EXPECT_TRUE(Guides().IsReachCondition());

    Guides().CurGuideType = GuideType::Guide1;
    // Set before any time passes, since Guide1 lacks no event here and could open at once.
    PlotManager::Instance().InPlot = true;
    game.Wait(1);
    EXPECT_EQ(Opened(), "") << "a plot is showing";
    EXPECT_FALSE(Guides().InGuide);
    PlotManager::Instance().InPlot = false;
    game.WaitUntil([] { return Opened() == "UI_Guide1"; });
    EXPECT_TRUE(Guides().InGuide);
}

TEST_F(GuideChain, WithTheTutorialOffEventsAreStillRecordedAndSaved)
{
    // Guide2's event is already in the save, so only the tutorial being off keeps the guide
    // closed.
    Driver& game = StartAt(GuideType::Guide2, {GuideCondition::UnlcokThree});
    game.Wait(1);
    EXPECT_EQ(Opened(), "");
    Guides().ReachCondition(GuideCondition::UnlcokFour);
    // A kill gives no chance to save on the way out, so the event must be on the disk by now.
    game.Kill();
    game.Restart();
    EXPECT_TRUE(GuideManager::HasReached(GuideCondition::UnlcokFour));
    EXPECT_FALSE(Guides().InGuide);
}

} // namespace
