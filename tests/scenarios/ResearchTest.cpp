/*
 * Buys research in a small economy and checks the cost, the effect on income, the saved purchases
 * and the blocking of the screen meanwhile. The fixture replaces the research, milestone and
 * miracle tables, so the expected sums follow from the rows written here. Open starts the game on
 * the research page and notes the gap between total and balance, against which Spent later
 * measures. The other tests cover the milestone history and a miracle that research unlocks.
 */
#include "SmallEconomy.h"
#include "game/ui/UIMgr.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Twelve rows: the first four cost 100, 300, 5000 and 200, and the others 10000 each.
class Research : public SmallEconomy {
protected:
    Research()
    {
        // A cost with square 1 is in thousands, so row 3 costs 5000, while row 4 with square 0
        // costs a plain 200.
        std::string rows = "id,intensifyObject,intensifyType,intensifyNum,intensifyCost,square\n"
                           "1,1,product,3,100,0\n2,0,product,2,300,0\n3,1,levelUpReduce,0.1,5,1\n"
                           "4,100,revolutionAdditon,0.25,200,0\n";
        for (int id = 5; id <= 12; ++id)
            rows += fmt::format("{},2,product,{},10,1\n", id, id);
        WriteTable("Research", rows);
        WriteTable("AllMilestones", "level,targetIndustry,addNum\n20,0,7\n30,0,8\n");
        WriteTable("Miracles", "id,Name,icon,EffectType,effectNum,unLockType,unlockCondition\n"
                               "1,Miracle.1,,0,2,wonder,0\n2,Miracle.2,,1,5,intensifyTimes,2\n");
        options.overrides.push_back("unlockAll=true");
    }

    Driver& Open(const Action& prepare = [] {})
    {
        Start(prepare).Tap("Bar_Research");
        driver->Wait(0.5);
        // Must follow the preparation, which may change the balance; otherwise that change would
        // show up in Spent.
        unspent = GameManager::Instance().totalPower.ToDouble() - Power();
        return *driver;
    }
    // Income moves the total and the balance alike.
    double Spent() const { return std::round(GameManager::Instance().totalPower.ToDouble() - Power() - unspent); }
    static const std::vector<int>& Bought() { return PlayerData::Get().intensifyDic; }

    double unspent = 0;
};

TEST_F(Research, ASinglePurchaseIsChargedOnceAndBringsInTheEleventhRow)
{
    Driver& game = Open();
    EXPECT_EQ(FindAll("IntensifyItem").size(), 10u);
    EXPECT_TRUE(Shows("BarIntensify/RedPoint_img"));
    EXPECT_FALSE(IsPressable("btnIntensify[2]"));

    game.Tap("btnIntensify[0]");
    // Lands while the first purchase is still ending, and must neither charge again nor buy the
    // row that moves up.
    game.Tap("btnIntensify[0]");
    game.Wait(1.5);
    EXPECT_EQ(Spent(), 100);
    EXPECT_DOUBLE_EQ(Income(), 3);
    EXPECT_EQ(TextOf("IntensifyDesc[0]"), "All income ×2");
    game.Reveal("IntensifyItem[9]");
    // With row 1 gone the ten places hold rows 2 to 11, so the last is row 11 with its factor of
    // 11.
    EXPECT_EQ(TextOf("IntensifyDesc[9]"), "Farming income ×11");

    game.Kill();
    game.Restart();
    EXPECT_THAT(Bought(), ElementsAre(1));
    EXPECT_DOUBLE_EQ(Income(), 3);
}

TEST_F(Research, OneClickSkipsARowJustBoughtAndStopsAtTheFirstThatIsTooDear)
{
    Driver& game = Open();
    game.Tap("btnIntensify[0]");
    game.Wait(0.25);
    game.Tap("BtnEnhancement");
    game.Wait(0.4);
    EXPECT_FALSE(IsPressable("Bar_Develop")) << "the single purchase's ending must not lift the block";

    game.Wait(2);
    // Rows 1 and 2 take 400 of the 1000 at the start. Row 3 at 5000 ends the run, even though row
    // 4 at 200 could still be paid.
    EXPECT_THAT(Bought(), ElementsAre(1, 2));
    EXPECT_EQ(Spent(), 400);
    EXPECT_DOUBLE_EQ(Income(), 6);
    EXPECT_EQ(MainMissionData::Get().techCount, 2);
    EXPECT_EQ(TextOf("IntensifyDesc[0]"), "Population upgrades 10% cheaper");
    EXPECT_TRUE(IsPressable("Bar_Develop"));
}

TEST_F(Research, OneClickBuysTenRowsAtATimeUntilNoneIsLeft)
{
    Driver& game = Open([] { GameManager::Instance().curPower = 100000; });
    game.Tap("BtnEnhancement");
    game.Wait(6);
    EXPECT_EQ(Bought().size(), 10u);
    game.Tap("BtnEnhancement");
    game.Wait(2);
    // All twelve rows: 100 + 300 + 5000 + 200 + 8 × 10000 = 85600.
    EXPECT_EQ(Spent(), 85600);
    EXPECT_TRUE(Shows("noneHolder"));
    EXPECT_FALSE(IsPressable("BtnEnhancement"));
}

TEST_F(Research, HidingThePanelEndsAOneClickResearchAndItsBlock)
{
    Driver& game = Open();
    game.Tap("BtnEnhancement");
    UIMgr::Instance().CloseUI("UI_Intensify", false);
    game.Wait(2);
    // The first row was bought at the tap and stays bought; the rest of the run is dropped.
    EXPECT_THAT(Bought(), ElementsAre(1));
    EXPECT_TRUE(IsPressable("Bar_Develop"));
}

TEST_F(Research, TheHistoryListsOnlyMilestonesAhead)
{
    Driver& game = Open([] {
        PlayerData::Get().allLevelUpUnlock = {20};
        PlayerData::Get().setIndustryUnlock(1, 3);
    });
    game.Tap("BarIndustry");
    // Level 20 is already reached, so only the one at level 30 is left to list.
    EXPECT_EQ(TextOf("IndustryPanel/Content"), "All industries at level 30 All income ×8");
    game.Tap("IndustryPanel/Tab1");
    EXPECT_EQ(TextOf("IndustryPanel/Content"),
              "Population at level 5 Population income ×3 Advance Population at level 50 Population income ×2");
    game.Tap("BarIntensify");
    game.Tap("BarIndustry");
    // Coming back to the history selects the page for all industries again, whose button is then
    // disabled.
    EXPECT_FALSE(IsPressable("btnAll"));
    EXPECT_EQ(TextOf("IndustryPanel/Content"), "All industries at level 30 All income ×8");
}

TEST_F(Research, AMiracleFoundByResearchCountsOnceItIsActivated)
{
    Driver& game = Open();
    const auto tap = [&](std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            game.Tap(target);
            game.Wait(4);
        }
    };
    tap({"btnIntensify[0]", "Bar_World", "btnMiracle"});
    EXPECT_EQ(TextOf("UI_Miracle/tvUnlockProgress[1]"), "1/2");

    tap({"UI_Miracle/Back", "Bar_Research", "btnIntensify[0]", "Bar_World"});
    EXPECT_TRUE(Shows("btnMiracle/RedPoint_img"));
    // Two purchases have met the condition, but income is still 1 × 3 × 2 until the miracle is
    // activated.
    EXPECT_DOUBLE_EQ(Income(), 6);
    tap({"btnMiracle", "UI_Miracle/EquipmentItem[0]/GoThrough"});
    // The miracle's factor of 5 now applies: 6 × 5 = 30.
    EXPECT_DOUBLE_EQ(Income(), 30);
    EXPECT_THAT(TextOf("UI_Miracle/EquipmentItem[0]"), HasSubstr("Active"));
    tap({"UI_Miracle/Back"});
    EXPECT_FALSE(Shows("btnMiracle/RedPoint_img"));
}

} // namespace
