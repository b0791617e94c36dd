#include "SmallEconomy.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/SavedTime.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Player.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr double growth = 10800;
constexpr std::string_view header = "id,row,column,picture,object,value,level,scene,pictures\nnotes\n";

// Two rows of fields beside the start "1-2", the carrots listed out of order, and a mine so that the level goes on.
// Level 2 has its carrots elsewhere.
constexpr std::string_view level1 = "1,1,2,grass1,,,,,1\n"
                                    "2,1,3,grass1,food1\n"
                                    "3,1,4,grass1,\n"
                                    "4,2,1,grass1,\n"
                                    "5,2,2,grass1,food3\n"
                                    "6,2,3,grass1,food2\n"
                                    "7,3,2,grass1,diamond,20\n"
                                    "8,3,3,grass1,\n"
                                    "9,4,2,grass1,\n"
                                    "10,5,2,grass1,\n";
constexpr std::string_view level2 = "1,1,2,grass1,,,,,1\n"
                                    "2,1,3,grass1,food2\n"
                                    "3,1,4,grass1,food1\n"
                                    "4,2,1,grass1,\n"
                                    "5,2,2,grass1,food3\n"
                                    "6,2,3,grass1,diamond,20\n"
                                    "7,3,2,grass1,\n"
                                    "8,4,2,grass1,\n"
                                    "9,5,2,grass1,\n";

// The map's carrots, keyed by area: "1-3" is food1, "2-3" food2 and "2-2" food3.
class WarCarrots : public SmallEconomy {
protected:
    WarCarrots()
    {
        content.Write("tables/Config/War/war1.txt", std::string(header) + std::string(level1));
        content.Write("tables/Config/War/war2.txt", std::string(header) + std::string(level2));
        options.overrides.insert(options.overrides.end(), {"unlockAll=true", "offlineMinTime=99999999"});
    }

    // Giants whose effects are certain: carrots grow 30 minutes sooner and pay 30 more, every harvest is lucky for
    // 30 more, and every watering is free.
    void WithCarrotGiants()
    {
        content.Write("tables/Config/Giant/Effect.csv",
                      "effectId,des,fixed,c1,c2,c1,c2,c1,c2,c1,c2,c1,c2,c1,c2,type\n"
                      "16,GiantEffect.16,0,30,0,30,0,30,0,30,0,30,0,30,0,胡萝卜收获时间减少x分钟\n"
                      "17,GiantEffect.17,0,30,0,30,0,30,0,30,0,30,0,30,0,胡萝卜收益增加x分钟\n"
                      "18,GiantEffect.18,0,1,30,1,30,1,30,1,30,1,30,1,30,胡萝卜收获时有百分之x的概率额外获得y分钟收益\n"
                      "19,GiantEffect.19,0,1,0,1,0,1,0,1,0,1,0,1,0,胡萝卜灌溉时有百分之x的概率免消耗\n");
    }

    Driver& OpenMap()
    {
        Driver& game = *driver;
        game.Tap("Bar_War");
        game.WaitUntil([] { return WarManager::Instance().finishInit; });
        game.Wait(0.5);
        return game;
    }
    // A new save on level 1 with the map shown, and `diamonds`.
    Driver& StartOnMap(int diamonds = 0, const std::vector<std::string>& giants = {})
    {
        Start([&] {
            PlayerData::Get().diamond = diamonds;
            for (const std::string& giant : giants)
                CardData::Get().GainGiant(giant, 1);
        });
        return OpenMap();
    }
    // Walks to the carrot, which opens its popup.
    void GoTo(std::string_view area)
    {
        driver->Tap(fmt::format("map_content/{}/ClickArea", area));
        driver->Wait(2);
    }

    static std::vector<std::pair<std::string, bool>> States()
    {
        const auto& states = WarData::Get().foodStateDict;
        return {states.begin(), states.end()};
    }
    static bool CountsDown(std::string_view area)
    {
        return Shows(fmt::format("Labels/Countdown {}/cutdown_txt", area));
    }
    // None is ripe, and the growth clock starts again on the return, so that only the catch-up grows any.
    void NoneRipeAndBackAfter(double away)
    {
        driver->Prepare([&] {
            WarData& record = WarData::Get();
            for (auto& [key, grown] : record.foodStateDict)
                grown = false;
            record.lastHavestTime = SavedTime::Now();
            record.foodGrowupBeginTime = Clock::Now().AddSeconds(away).ToCodeText();
        });
        driver->Restart(away);
    }
    // Carrots earned beyond the income of the time played.
    static double Earned() { return Power() - PlayerData::Get().inGameTime; }
};

TEST_F(WarCarrots, OneCarrotRipensAtATimeWhileTheMapShows)
{
    Driver& game = StartOnMap();
    const WarData& record = WarData::Get();
    EXPECT_THAT(record.foodTransList, ElementsAre("1-3", "2-3", "2-2"));
    EXPECT_THAT(States(), ElementsAre(Pair("1-3", true), Pair("2-3", false), Pair("2-2", false)));
    EXPECT_EQ(record.foodIndex, 1);
    EXPECT_TRUE(CountsDown("2-3"));
    EXPECT_EQ(TextOf("Labels/Countdown 2-3/cutdown_txt"), "2h 59min");
    EXPECT_FALSE(CountsDown("2-2"));
    EXPECT_FALSE(Shows("map_content/1-3/RedPoint_img"));
    EXPECT_TRUE(Shows("farm_btn/RedPoint_img"));

    game.Away(growth);
    game.Wait(0.1);
    EXPECT_THAT(States(), ElementsAre(Pair("1-3", true), Pair("2-3", true), Pair("2-2", false)));
    EXPECT_EQ(record.foodIndex, 2);
    EXPECT_FALSE(CountsDown("2-3"));
    EXPECT_TRUE(CountsDown("2-2"));

    game.Away(growth);
    game.Wait(0.1);
    EXPECT_TRUE(WarManager::Instance().FoodAllGrowup());
    EXPECT_TRUE(FindAll("map_content/Labels/cutdown_txt").empty());
}

// A carrot waiting its turn is not growing: its popup says so, and when it starts, counting the growths of the carrots
// before it.
TEST_F(WarCarrots, AWaitingCarrotSaysWhenItStartsToGrow)
{
    Driver& game = StartOnMap(100);
    game.Away(1800);
    GoTo("2-2");
    ASSERT_TRUE(Shows("FoodPourPopups"));
    EXPECT_EQ(TextOf("FoodPourPopups/title_txt"), Word("War.Food.Waiting"));
    EXPECT_EQ(TextOf("FoodPourPopups/sign_txt"), Word("War.Food.StartsIn", "2h 29min"));
    game.Tap("FoodPourPopups/close_btn");

    // With none ripe, the next in turn grows and the other two wait one and two growths more, in the fields' order.
    NoneRipeAndBackAfter(0);
    OpenMap();
    for (const auto& [area, startsIn] : {std::pair{"1-3", "5h 59min"}, std::pair{"2-2", "2h 59min"}}) {
        SCOPED_TRACE(area);
        GoTo(area);
        ASSERT_TRUE(Shows("FoodPourPopups"));
        EXPECT_EQ(TextOf("FoodPourPopups/sign_txt"), Word("War.Food.StartsIn", startsIn));
        game.Tap("FoodPourPopups/close_btn");
    }
    GoTo("2-3");
    EXPECT_EQ(TextOf("FoodPourPopups/title_txt"), Word("成长中"));
}

TEST_F(WarCarrots, CatchUpCountsWholeGrowthsSinceTheLastHarvest)
{
    struct Case {
        double away;
        int ripe;
    };
    for (const Case& test : {Case{growth - 60, 0}, Case{growth, 1}, Case{2 * growth, 2}, Case{3 * growth, 3}}) {
        SCOPED_TRACE(test.away);
        StartOnMap();
        NoneRipeAndBackAfter(test.away);
        OpenMap();
        const auto states = States();
        EXPECT_EQ(std::ranges::count(states, true, &std::pair<std::string, bool>::second), test.ripe);
        EXPECT_EQ(std::ssize(FindAll("map_content/Labels/cutdown_txt")), test.ripe == 3 ? 0 : 1);
    }

    // The map built on coming back from a battle grows nothing for the time away.
    NoneRipeAndBackAfter(3 * growth);
    WarManager::Instance().exitFromBattle = true;
    OpenMap();
    EXPECT_TRUE(std::ranges::none_of(States(), &std::pair<std::string, bool>::second));
    EXPECT_FALSE(WarManager::Instance().exitFromBattle);
}

TEST_F(WarCarrots, WateringCostsLessAsTheCarrotGrowsAndNothingOnceItIsRipe)
{
    Driver& game = StartOnMap(100);
    game.Away(growth / 2);
    GoTo("2-3");
    ASSERT_TRUE(Shows("FoodPourPopups"));
    EXPECT_EQ(TextOf("needDiamond_txt"), "15");
    EXPECT_THAT(TextOf("FoodPourPopups/sign_txt"), testing::MatchesRegex("Ripe in 1h 29min"));
    game.Tap("pour_btn");
    EXPECT_EQ(PlayerData::Get().diamond, 85);
    EXPECT_TRUE(Shows("FoodPopups"));
    EXPECT_THAT(States(), ElementsAre(Pair("1-3", true), Pair("2-3", true), Pair("2-2", false)));
    // The next one counts down from now.
    EXPECT_TRUE(CountsDown("2-2"));
    game.Wait(0.5);
    game.Tap("FoodPopups/close_btn");

    // A carrot that ripens while its popup is open costs nothing.
    GoTo("2-2");
    ASSERT_TRUE(Shows("FoodPourPopups"));
    EXPECT_EQ(TextOf("needDiamond_txt"), "30");
    game.Away(growth);
    game.Wait(0.1);
    game.Tap("pour_btn");
    EXPECT_EQ(PlayerData::Get().diamond, 85);
    EXPECT_TRUE(Shows("FoodPopups"));
    EXPECT_TRUE(WarManager::Instance().FoodAllGrowup());
}

TEST_F(WarCarrots, TooFewDiamondsWaterNothing)
{
    Driver& game = StartOnMap(29);
    GoTo("2-2");
    EXPECT_EQ(TextOf("needDiamond_txt"), "30");
    game.Tap("pour_btn");
    EXPECT_EQ(PlayerData::Get().diamond, 29);
    EXPECT_TRUE(Shows("FoodPourPopups"));
    EXPECT_FALSE(WarData::Get().foodStateDict.at("2-2"));
}

TEST_F(WarCarrots, HarvestPaysAnHourOfIncomeOnceAfterTheAdvert)
{
    Driver& game = StartOnMap();
    GoTo("1-3");
    ASSERT_TRUE(Shows("FoodPopups"));
    EXPECT_EQ(TextOf("FoodPopups/sign_txt"), "Collect 60 min of income");
    const double before = Earned();
    game.Tap("FoodPopups/confirm_btn");
    game.WatchAdvert();
    EXPECT_FALSE(Shows("FoodPopups"));
    EXPECT_FALSE(WarManager::Instance().CanSelect);
    EXPECT_FALSE(WarData::Get().foodStateDict.at("1-3"));
    game.Wait(4);
    EXPECT_NEAR(Earned() - before, 3600, 2);
    EXPECT_TRUE(WarManager::Instance().CanSelect);
    EXPECT_FALSE(UIMgr::Find<UI_Main>()->Mask_img->IsActive());
    // The clock of the carrot counting down goes on.
    EXPECT_EQ(WarData::Get().foodIndex, 1);
    EXPECT_TRUE(CountsDown("2-3"));
    EXPECT_FALSE(Shows("map_content/1-3/Frame"));
}

TEST_F(WarCarrots, HarvestCutShortByQuittingIsPaidOnce)
{
    Driver& game = StartOnMap();
    GoTo("1-3");
    const double before = Earned();
    game.Tap("FoodPopups/confirm_btn");
    game.WatchAdvert();
    game.Restart();
    EXPECT_NEAR(Earned() - before, 3600, 2);
    EXPECT_FALSE(WarData::Get().foodStateDict.at("1-3"));
    OpenMap();
    game.Wait(4);
    EXPECT_NEAR(Earned() - before, 3600, 2);
}

TEST_F(WarCarrots, GiantsShortenTheGrowthAddIncomeAndLuckAndWaterForFree)
{
    WithCarrotGiants();
    Driver& game = StartOnMap(10, {"8", "15", "19", "37"});
    EXPECT_EQ(WarManager::Instance().GetTotalGrowupTime(), growth - 1800);
    EXPECT_EQ(TextOf("Labels/Countdown 2-3/cutdown_txt"), "2h 29min");

    // Free, but only with the full price at hand.
    GoTo("2-3");
    EXPECT_EQ(TextOf("needDiamond_txt"), "30");
    game.Tap("pour_btn");
    EXPECT_EQ(PlayerData::Get().diamond, 10);
    PlayerData::Get().diamond = 30;
    game.Tap("pour_btn");
    EXPECT_EQ(PlayerData::Get().diamond, 30);
    EXPECT_TRUE(WarData::Get().foodStateDict.at("2-3"));

    ASSERT_TRUE(Shows("FoodPopups"));
    game.Wait(0.5);
    EXPECT_EQ(TextOf("FoodPopups/sign_txt"), "Collect 60(+30) min of income");
    const double before = Earned();
    game.Tap("FoodPopups/confirm_btn");
    EXPECT_TRUE(Shows("LuckyPopups"));
    game.WatchAdvert();
    EXPECT_THAT(TextOf("LuckyPopups/sign_txt"), testing::HasSubstr("30 more minutes: 120 minutes of income"));
    game.Wait(4);
    EXPECT_NEAR(Earned() - before, 7200, 2);
}

TEST_F(WarCarrots, GrowthMarksTheCarrotThatFinishedAndStaleStatesGo)
{
    StartOnMap();
    // An index on a ripe carrot lets the first waiting one count down; a key of no field of the level is stale.
    driver->Prepare([] {
        WarData& record = WarData::Get();
        record.foodIndex = 0;
        record.foodStateDict = {{"1-3", true}, {"9-9", false}, {"2-3", false}, {"2-2", true}};
    });
    Driver& game = OpenMap();
    EXPECT_THAT(States(), ElementsAre(Pair("1-3", true), Pair("2-3", false), Pair("2-2", true)));
    EXPECT_TRUE(CountsDown("2-3"));
    game.Away(growth);
    game.Wait(0.1);
    EXPECT_THAT(States(), ElementsAre(Pair("1-3", true), Pair("2-3", true), Pair("2-2", true)));

    // A harvest with all three ripe makes the harvested carrot grow next, from now.
    GoTo("2-2");
    game.Tap("FoodPopups/confirm_btn");
    game.WatchAdvert();
    game.Wait(4);
    EXPECT_EQ(WarData::Get().foodIndex, 2);
    EXPECT_NEAR(SavedTime::SecondsSince(WarData::Get().foodGrowupBeginTime), 4, 1);
    EXPECT_TRUE(CountsDown("2-2"));
}

TEST_F(WarCarrots, ANewLevelTakesTheStatesOverByPosition)
{
    StartOnMap();
    const std::string clock = WarData::Get().foodGrowupBeginTime;
    driver->Prepare([] {
        WarData& record = WarData::Get();
        record.ClearSaveData();
        record.curWarLevel = 2;
        record.isCompletedInit = false;
    });
    OpenMap();
    EXPECT_THAT(WarData::Get().foodTransList, ElementsAre("1-4", "1-3", "2-2"));
    EXPECT_THAT(States(), ElementsAre(Pair("1-4", true), Pair("1-3", false), Pair("2-2", false)));
    EXPECT_EQ(WarData::Get().foodGrowupBeginTime, clock);
    EXPECT_TRUE(CountsDown("1-3"));
}

TEST_F(WarCarrots, TheFarmKeepsEachCarrotOnItsSlotAndMovesAHarvestedOne)
{
    Driver& game = StartOnMap();
    const auto slots = [] {
        std::map<std::string, int> held;
        for (const auto& [tag, slot] : WarData::Get().farmData)
            held[tag] = slot;
        return held;
    };
    const auto distinct = [](const std::map<std::string, int>& held) {
        std::set<int> used;
        for (const auto& [tag, slot] : held)
            used.insert(slot);
        return used.size() == held.size();
    };
    game.Tap("farm_btn");
    game.Wait(0.5);
    const auto first = slots();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(distinct(first));
    EXPECT_TRUE(Shows(fmt::format("UI_Farm/Slot{}/RedPoint_img", first.at("food1"))));
    EXPECT_FALSE(Shows("map_content/1-3/RedPoint_img"));
    EXPECT_EQ(TextOf(fmt::format("UI_Farm/Slot{}/cutdown_txt", first.at("food2"))),
              TextOf("Labels/Countdown 2-3/cutdown_txt"));

    // The first opening chose every slot, so the harvested carrot moves to another free one.
    game.Tap(fmt::format("UI_Farm/Slot{}/UI_Food", first.at("food1")));
    game.Wait(0.5);
    ASSERT_TRUE(Shows("FoodPopups"));
    game.Tap("FoodPopups/confirm_btn");
    game.WatchAdvert();
    // Watering, which never raised the shade, leaves it up over the flight when it closes.
    game.Tap(fmt::format("UI_Farm/Slot{}/UI_Food", first.at("food2")));
    game.Wait(0.2);
    ASSERT_TRUE(Shows("FoodPourPopups"));
    ASSERT_TRUE(UIMgr::Find<UI_Main>()->Mask_img->IsActive());
    game.Tap("FoodPourPopups/close_btn");
    EXPECT_FALSE(Shows("FoodPourPopups"));
    EXPECT_TRUE(UIMgr::Find<UI_Main>()->Mask_img->IsActive());
    game.Wait(4);
    EXPECT_FALSE(UIMgr::Find<UI_Main>()->Mask_img->IsActive());
    const auto moved = slots();
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_TRUE(distinct(moved));
    EXPECT_NE(moved.at("food1"), first.at("food1"));
    EXPECT_EQ(moved.at("food2"), first.at("food2"));
    EXPECT_FALSE(WarData::Get().areaOccupyDict.at("1-3"));

    game.Tap("UI_Farm/close_btn");
    game.Wait(0.5);
    EXPECT_FALSE(Shows("UI_Farm"));
    game.Tap("farm_btn");
    game.Wait(0.5);
    EXPECT_EQ(slots(), moved);
    EXPECT_EQ(std::ssize(FindAll("UI_Farm/UI_Food")), 3);
}

TEST_F(WarCarrots, WateringFromTheFarmCostsLessAsTheCarrotGrowsAndKeepsTheSlots)
{
    Driver& game = StartOnMap(100);
    game.Tap("farm_btn");
    game.Wait(0.5);
    const OrderedMap<std::string, int> slots = WarData::Get().farmData;
    const std::string growing = fmt::format("UI_Farm/Slot{}/UI_Food", slots.at("food2"));
    struct Case {
        double grown;
        std::string_view price;
    };
    double waited = 0;
    for (const Case& test : {Case{0, "30"}, Case{growth / 2, "15"}, Case{growth - 30, "1"}}) {
        SCOPED_TRACE(test.grown);
        game.Away(test.grown - waited);
        waited = test.grown;
        game.Tap(growing);
        game.Wait(0.5);
        EXPECT_EQ(TextOf("needDiamond_txt"), test.price);
        if (test.price != "1") {
            game.Tap("FoodPourPopups/close_btn");
            game.Wait(0.5);
        }
    }
    game.Tap("pour_btn");
    EXPECT_EQ(PlayerData::Get().diamond, 99);
    EXPECT_TRUE(WarData::Get().foodStateDict.at("2-3"));
    EXPECT_TRUE(Shows("FoodPopups"));
    EXPECT_EQ(WarData::Get().farmData, slots);
}

} // namespace

namespace {

// The avatar's level and a carrot's countdown never cover each other, wherever the avatar stands around the carrot,
// and the countdown lies over the avatar.
TEST_F(WarCarrots, TheAvatarLeavesTheCountdownClear)
{
    Driver& game = StartOnMap();
    ASSERT_TRUE(CountsDown("2-3"));
    WarManager& war = WarManager::Instance();
    Node& avatar = war.Player->GetNode();
    const Node& clock = *RequireActive("Labels/Countdown 2-3/cutdown_txt").Parent();
    EXPECT_GT(clock.Parent()->SiblingIndex(), avatar.SiblingIndex());
    const Rect countdown = Canvas::ScreenRect(clock);
    // It hangs below the carrot's foot, as it did inside the carrot.
    const Rect carrot = Canvas::ScreenRect(*war.AreaAt(2, 3)->Find("UI_Food"));
    EXPECT_NEAR(carrot.min.y - countdown.min.y, 20, 1);
    // A margin of a few points between the two pills.
    constexpr float clearance = 8;
    for (const auto& [row, column] : {std::pair{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}}) {
        SCOPED_TRACE(fmt::format("{}-{}", row, column));
        avatar.SetPosition(war.AreaAt(row, column)->Position());
        game.Frames(1);
        const Rect level = Canvas::ScreenRect(*avatar.Find("Frame"));
        const Rect between = level.Intersection(Rect{countdown.min - clearance, countdown.max + clearance});
        EXPECT_TRUE(between.min.x >= between.max.x || between.min.y >= between.max.y)
            << level.min.y << ".." << level.max.y << " against " << countdown.min.y << ".." << countdown.max.y;
    }
}

} // namespace
