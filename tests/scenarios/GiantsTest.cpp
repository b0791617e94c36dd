/*
 * Plays the giants feature through the interface over an economy whose income is known, so a
 * giant's effect shows as a plain multiple of 2 a second. OpenHubWith seeds stars and points
 * before the game starts and leaves the hub open; the tests then tap on from there with Press.
 * Some steps write to the player's or card data directly and wait, so that the open panels catch
 * up before the next tap.
 */
#include "SmallEconomy.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/UI_GiantItem.h"
#include "game/core/ADHelper.h"
#include "game/data/ConfigManager.h"

namespace {

class Giants : public SmallEconomy {
protected:
    // The first industry makes 2 a second without them.
    Driver& OpenHubWith(const OrderedMap<std::string, int>& stars, int points = 0)
    {
        // The override has to be in place before Start launches the game.
        options.overrides.push_back("unlockAll=true");
        Driver& game = Start([&] {
            PlayerData::Get().objectLevel.at(0) = 2;
            CardData::Get().giantPoint = points;
            for (const auto& [id, star] : stars)
                CardData::Get().GainGiant(id, star);
        });
        game.Tap("UI_Main/giant_btn");
        return game;
    }

    // Waits after the tap, so the next check sees its result.
    void Press(std::string_view target)
    {
        driver->Tap(target);
        driver->Wait(0.5);
    }

    static std::string ListOrder()
    {
        // Each id is followed by a space, the last one too, so expected orders end in a space.
        std::string order;
        for (const Node* cell : FindAll("ownGiantList_Content/giantItem_go"))
            order += cell->Get<UI_GiantItem>()->CurGiantId + " ";
        return order;
    }
};

TEST_F(Giants, ASlottedGiantChangesTheIncomeShown)
{
    Driver& game = OpenHubWith({{"3", 1}, {"38", 3}});
    const std::string before = TextOf("PowerPer");
    Press("giantAddition_btn");
    EXPECT_EQ(TextOf("UI_Popups"), "Offices open in the Bronze Age");
    EXPECT_FALSE(Shows("giantAdditionPage"));

    PlayerData::Get().unlockGiantAddition = true;
    game.Wait(2);
    Press("giantAddition_btn");
    Press("CardSlot1");
    EXPECT_EQ(TextOf("chooserScroll/rate_txt[0]"), "×4");
    EXPECT_EQ(TextOf("chooserScroll/rate_txt[1]"), "×1.2");
    Press("chooserScroll/giantItem_go[0]");
    EXPECT_EQ(TextOf("CardSlot1/rate_txt"), "×4");

    Press("Bar_Develop");
    game.Wait(1);
    EXPECT_THAT(before, testing::StartsWith("2"));
    // 2 a second times the slotted ×4 gives 8.
    EXPECT_THAT(TextOf("PowerPer"), testing::StartsWith("8"));
    game.Kill();
    // Killed rather than quit, the game must already have saved the slot for income to be 8 again.
    game.Restart();
    EXPECT_EQ(Income(), 8);
}

TEST_F(Giants, StarsCostPointsAndRaiseTheEffectUpToTheLast)
{
    Driver& game = OpenHubWith({{"1", 1}}, 69);
    EXPECT_EQ(Income(), 4);
    Press("giantList_btn");
    Press("ownGiantList_Content/giantItem_go");
    Press("upgrade_btn");
    EXPECT_EQ(Income(), 6);
    // The second star cost 20 of the 69 points; the third costs 50, one more than is left.
    EXPECT_EQ(TextOf("needGiantPoint_txt"), "Giant points: 49/50");

    Press("upgrade_btn");
    EXPECT_THAT(TextOf("UI_Popups"), testing::StartsWith("Not enough"));
    EXPECT_EQ(CardUtils::GetStar("1"), 2);

    CardData::Get().giantPoint = 50;
    game.Wait(2);
    Press("upgrade_btn");
    EXPECT_EQ(Income(), 10);
    EXPECT_FALSE(IsPressable("upgrade_btn"));
    EXPECT_FALSE(Shows("nextEffectInfoFrame"));
    Press("giantDetailPage/close_btn");
    EXPECT_EQ(TextOf("giantListPage/giantPoint_txt"), "Giant points: 0");
}

TEST_F(Giants, TheListKeepsItsOrderAndItsPagesGoWithTheHub)
{
    Driver& game = OpenHubWith({{"2", 1}, {"1", 1}, {"3", 3}, {"29", 2}});
    Press("giantList_btn");
    EXPECT_EQ(ListOrder(), "29 3 1 2 ");
    Press("sortByStar_btn");
    Press("totalAddition_btn");
    // Held across the tab change, the reference tells a destroyed page from a hidden one.
    const Ref<Node> page = &RequireActive("totalAdditionPage");
    Press("totalAdditionBack_btn");
    Press("Bar_Develop");
    EXPECT_FALSE(page.IsAlive());

    game.Restart();
    Press("UI_Main/giant_btn");
    Press("giantList_btn");
    // Sorting by star outlives the restart: 3 has three stars, 29 two, and 1 and 2 tie at one.
    EXPECT_EQ(ListOrder(), "3 29 1 2 ");
}

TEST_F(Giants, TheFreeAdvertNamesItsGiantBeforeTheBonusesAreRebuilt)
{
    Driver& game = OpenHubWith({});
    CardUtils::GainCardTemp("12");
    game.Frames(1);
    EXPECT_TRUE(Shows("giantList_btn/RedPoint_img"));

    // The callback writes to this local, so it has to outlive the waits below.
    bool rewarded = false;
    ADHelper::showReward(
        "ReDraw", [&](bool earned) { rewarded = earned; }, "抽奖_单抽重新抽卡", 1);
    game.Wait(0.5);
    EXPECT_THAT(TextOf("UI_LuckyPopups"), testing::HasSubstr("Empress Hush"));
    game.Wait(2);
    EXPECT_TRUE(rewarded);
}

} // namespace
