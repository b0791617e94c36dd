/*
 * Plays the list of industries through its buttons, and compares the texts on the rows and in the
 * header with the levels, power and income behind them. A test presses a row's button, waits for
 * the effect where an unlock or an evolution plays one, and then reads both sides. The amounts are
 * compared exactly, so the expected values depend on the prices and incomes of the small economy
 * that the fixture sets up, and on how much game time each test lets pass.
 */
#include "SmallEconomy.h"
#include "engine/ui/Slider.h"
#include "game/economy/panels/UI_Object.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/GIFPlay.h"
#include "game/ui/effects/UI_2DEffect.h"
#include "game/ui/panels/UI_RewardPanel.h"

namespace {

class IndustryList : public SmallEconomy {
protected:
    void Press(int id)
    {
        // The row is brought into view first, as a row far down the list may lie outside the
        // visible part.
        driver->Reveal(Row(id, "btnUpgrade"));
        driver->Tap(Row(id, "btnUpgrade"));
    }
    void WaitForEffect()
    {
        // Without this check a missing effect would pass unnoticed, since the wait below would end
        // at once. A failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(UI_RewardPanel::IsBlocking());
        driver->WaitUntil([] { return !UI_RewardPanel::IsBlocking(); }, 3);
    }
    static std::string Animation(int id) { return RequireActive(Row(id, "Gif")).Get<GIFPlay>()->m_GifFileName; }
};

TEST_F(IndustryList, TheFirstMinutes)
{
    Driver& game = Start();
    EXPECT_EQ(TextOf("powerNum"), "1000.0");
    EXPECT_EQ(TextOf(Row(1, "btnUpgrade")), "Level +1 10.0");

    // Each level of the first industry costs twice the one before: 10 + 20 + 40 + 80 = 150, which
    // leaves 850 of the 1000.
    for (int i = 0; i < 4; ++i)
        Press(1);
    EXPECT_EQ(TextOf("powerNum"), "850.0");
    EXPECT_EQ(TextOf("budget_txt"), "4");
    EXPECT_EQ(TextOf(Row(1, "LevelText")), "Lv 5");
    EXPECT_EQ(TextOf(Row(1, "PowerPer")), "10.0/sec");
    EXPECT_EQ(RequireActive(Row(1, "progress")).Get<Slider>()->Fraction(), 1);

    // At level 5 the bar is full and the button offers an advance instead of a level. It costs no
    // power, triples the row's income from 10 to 30 and empties the bar.
    EXPECT_EQ(TextOf(Row(1, "btnUpgrade")), "Advance");
    Press(1);
    EXPECT_EQ(Power(), 850);
    EXPECT_EQ(TextOf(Row(1, "PowerPer")), "30.0/sec");
    EXPECT_EQ(RequireActive(Row(1, "progress")).Get<Slider>()->Fraction(), 0);

    EXPECT_EQ(TextOf(Row(2, "btnUpgrade")), "Unlock 100.0");
    Press(2);
    EXPECT_EQ(Power(), 750);
    // Pressed while the unlock's effect still plays, so the level must stay at 5.
    Press(1);
    EXPECT_EQ(Level(1), 5) << "touches are blocked during the effect";
    WaitForEffect();
    EXPECT_EQ(TextOf(Row(2, "LevelText")), "Lv 1");
    EXPECT_EQ(TextOf("Header/PowerPer"), "40.0/sec");

    // The advanced first row makes 30 a second and the new second row 10, so two minutes bring
    // 4800.
    const double before = Power();
    game.Wait(120);
    EXPECT_EQ(Power() - before, 120 * 40);

    game.Reveal(Row(9, "btnUpgrade"));
    EXPECT_EQ(TextOf(Row(9, "btnUpgrade")), "Pass war level 1");
    EXPECT_FALSE(IsPressable(Row(9, "btnUpgrade")));
}

TEST_F(IndustryList, EachBuyMode)
{
    Driver& game = Start([] {
        // The list counts from 0 and the rows from 1, so this opens row 2.
        PlayerData::Get().objectLevel[1] = 1;
        GameManager::Instance().curPower = 15400;
    });
    // The starting power pays for the four steps and leaves 500: 15400 - 100 - 1000 - 10000 -
    // 3800. In the last step 4300 would pay for 43 levels, but only 38 are offered.
    const struct {
        const char *mode, *offer;
        int level;
        double left;
    } steps[] = {{"×1", "Level +1 100.0", 2, 15300},
                 {"×10", "Level +10 1000.0", 12, 14300},
                 {"×100", "Level +100 10000.0", 112, 4300},
                 // It stops on the milestone at 150.
                 {"Max", "Level +38 3800.0", 150, 500}};
    for (const auto& step : steps) {
        EXPECT_EQ(TextOf("btnUpgradeMode"), step.mode);
        EXPECT_EQ(TextOf(Row(2, "btnUpgrade")), step.offer);
        Press(2);
        EXPECT_EQ(Level(2), step.level);
        EXPECT_EQ(Power(), step.left);
        game.Tap("btnUpgradeMode");
    }
    // Row 1 is still at level 1 and makes 1; row 2 makes 10 for each of its 150 levels, doubled:
    // 3001 in all.
    EXPECT_EQ(Income(), 1 + 150 * 10 * 2);

    // The loop's last tap went from Max round to ×1, so this one selects ×10. Ten doubling prices
    // from 10 add up to 10 * 1023 = 10230, far above the power left.
    game.Tap("btnUpgradeMode");
    EXPECT_EQ(TextOf(Row(1, "btnUpgrade")), "Level +10 10230.0");
    EXPECT_FALSE(IsPressable(Row(1, "btnUpgrade")));
}

// What the row, the header and the income say while the effect plays, until it covers the row and after.
TEST_F(IndustryList, AnUnlockShowsAndEarnsOnceTheEffectCoversTheRow)
{
    Driver& game = Start();
    Press(2);
    EXPECT_EQ(Level(2), 1) << "saved with its price";
    // The waits add up, so the row is looked at after 0, 0.4 and 0.8 seconds, and once more below
    // after a full second.
    for (const double wait : {0.0, 0.4, 0.4}) {
        game.Wait(wait);
        SCOPED_TRACE(
            fmt::format("{} frames of the effect", RequireActive("UIEffect").Get<UI_2DEffect>()->curFrameIndex));
        EXPECT_EQ(TextOf(Row(2, "btnUpgrade")), "Unlock 100.0");
        EXPECT_FALSE(Shows(Row(2, "LevelText")));
        EXPECT_EQ(TextOf("Header/PowerPer"), "1.0/sec");
        EXPECT_EQ(Income(), 1);
    }
    game.Wait(0.2);
    EXPECT_EQ(TextOf(Row(2, "LevelText")), "Lv 1");
    EXPECT_EQ(TextOf(Row(2, "PowerPer")), "10.0/sec");
    EXPECT_EQ(TextOf(Row(2, "btnUpgrade")), "Level +1 100.0");
    EXPECT_EQ(TextOf("Header/PowerPer"), "11.0/sec");
    EXPECT_EQ(Income(), 11);
}

// The industry opens with its payment, while the effect still plays; quitting or killing the game then keeps both.
TEST_F(IndustryList, AnUnlockCutShortByQuittingOrKillingIsDeliveredOnce)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        TempFolder device;
        options.data = device.Path();
        driver.reset();
        Driver& game = driver.emplace(options);
        Press(2);
        // Early enough that the effect has not yet covered the row.
        game.Wait(0.3);
        killed ? game.Kill() : game.Quit();
        game.Restart();
        EXPECT_EQ(Level(2), 1);
        // The price of 100 is taken from the 1000 once, and not given back.
        EXPECT_EQ(Power(), 900);
        EXPECT_EQ(GuideData::Get().unlockCount, 2);
    }
}

TEST_F(IndustryList, EachIndustryEvolvesOnceAndARestartKeepsOneUnderWay)
{
    Driver& game = Start([] {
        WarData::Get().curWarLevel = 3;
        MainMissionData::Get().passLevelCount = 2;
        PlayerData& player = PlayerData::Get();
        player.objectLevel.assign(10, 1);
        player.RecordUnlockState();
        player.EnterNewEpoch();
    });
    EXPECT_EQ(TextOf("curEpoch_txt"), "Stone Age");
    game.WaitUntil([] { return Animation(1) == "GIF/epoch_1/1"; });

    // The first evolution is cut off by a restart in the middle of its effect. It must be kept as
    // done, and the button must offer a level again, not a second evolution.
    Press(1);
    game.Wait(0.3);
    game.Restart();
    EXPECT_THAT(PlayerData::Get().RevolutionSucCache, testing::ElementsAre(1));
    EXPECT_EQ(TextOf(Row(1, "btnUpgrade")), "Level +1 10.0");

    // The revolution lasts until the tenth industry has evolved, so the flag is checked before
    // each press and must be cleared only after the last.
    for (int id = 2; id <= 10; ++id) {
        EXPECT_TRUE(PlayerData::Get().inRevolution);
        EXPECT_EQ(Animation(id), fmt::format("GIF/epoch_1/{}", id));
        Press(id);
        WaitForEffect();
        game.WaitUntil([id] { return Animation(id) == fmt::format("GIF/epoch_2/{}", id); });
        EXPECT_EQ(TextOf(Row(id, "btnUpgrade")), "Level +1 100.0");
    }
    EXPECT_FALSE(PlayerData::Get().inRevolution);
}

TEST_F(IndustryList, TheMilestonePageListsWhatIsStillToCome)
{
    Driver& game = Start();
    // Two presses bring the first industry to level 3, short of its milestone at level 5, which is
    // therefore the first one listed.
    Press(1);
    Press(1);
    Templates::Instantiate("Prefabs/UI/Industry/IndustryPage", &UIMgr::Instance().UIRoot());
    // The page is created directly, not through a button, and gets two frames to fill its list
    // before the items are counted.
    game.Frames(2);
    ASSERT_EQ(FindAll("EffectItem").size(), 2u);
    EXPECT_EQ(TextOf("EffectItem[0]/TextLevel"), "Population at level 5");
    EXPECT_EQ(FindAll("EffectIcon").size(), 1u);

    game.Tap("IndustryItem[1]");
    EXPECT_THAT(TextOf("EffectItem[0]/TextLevel"), testing::EndsWith("at level 150"));
}

} // namespace
