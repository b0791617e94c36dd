/*
 * Plays the war map through its own interface and checks what each object on it pays: minutes of
 * income, a doubled income, iron, diamonds or a miracle. A test writes small level tables into a
 * temporary folder, opens the map on a fresh or prepared save, walks the avatar onto an area and
 * presses the popup that appears. Results are read back from the saved records, the player's
 * balances and the money-flow events that the fixture collects as text. Level tables and option
 * overrides have to be in place before the game starts, while in-memory settings such as the mine
 * bonus are made after it.
 */
#include "driver/Scenario.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/core/AdvertNetwork.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/MainMissionData.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/ObjectCap.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_War.h"
#include "scenarios/WarMapFixture.h"
#include "support/TempFolder.h"

#include <limits>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Five rows, whose open areas are 1-2, 1-3, 2-1 to 2-3, 3-2 and 3-3: the outer areas of odd rows and the top two rows
// are terrain. The avatar starts on 1-2, from where it sees all open areas but 3-3. `objects` gives an area's tag and
// value, such as "diamond,7".
std::string FieldMap(const std::map<std::string, std::string>& objects)
{
    FixtureMap map{.rows = 5, .columns = 4, .cells = {}};
    // The object's text follows the ground name in the same cell, so "diamond,7" on 2-2 becomes
    // "grass1,diamond,7".
    for (const auto& [area, object] : objects)
        map.cells[area] = "grass1," + object;
    return map.Text();
}

// Shared steps for the reward tests. The game is not started by the constructor but by the first
// Open, which leaves a test time to write its levels and add overrides. Later calls of Open in the
// same test prepare the save and reuse the driver.
class WarRewards : public Scenario {
protected:
    WarRewards()
    {
        options.content = content.Path();
        options.overrides.push_back("unlockAll=true");
    }
    // One test stops scaled time and may leave early on a failed assertion, so the scale is put
    // back here for whatever runs next.
    ~WarRewards() override { Time::SetScale(1); }

    void WriteMap(int level, const std::map<std::string, std::string>& objects)
    {
        content.Write(fmt::format("tables/Config/War/war{}.txt", level), FieldMap(objects));
    }
    // Starts on level 1, or on the prepared save, and opens the map. A game that runs starts again.
    void Open(const Action& prepare = {})
    {
        // An empty `prepare` is replaced by a function that does nothing, because the driver is
        // handed something to call in either case.
        if (driver)
            driver->Prepare(prepare ? prepare : [] {});
        else if (prepare)
            Start(prepare);
        else
            Start();
        // Only events that add money are kept, each as reason, space, amount, for example
        // "铁块获取_地图铁矿 100". The subscription is made after the start and on every Open. Tests that
        // compare the whole list depend on one grant producing one entry, even after several
        // Opens.
        Counter::OnComposed().Add(&listener, [this](std::string_view name, const Counter::Payload& fields) {
            if (name == "brisko_game_moneyflow" && fields.at("addorreduce").Text() == "1")
                grants.push_back(fields.at("reason").Text() + " " + fields.at("mchange").Text());
        });
        ShowMap();
    }
    void ShowMap()
    {
        driver->Tap("Bar_War");
        // The tap only asks for the map. Areas can be looked up once the build is done, and the
        // extra half second lets the panel settle.
        driver->WaitUntil([] { return WarManager::Instance().IsBuilt(); });
        driver->Wait(0.5);
    }
    // Walks onto the area and waits for the walk to end.
    void WalkTo(const std::string& area)
    {
        // The click area may lie outside the visible part of the scrolled map, so it is revealed
        // before the tap.
        const std::string target = "map_content/" + area + "/ClickArea";
        driver->Reveal(target);
        driver->Tap(target);
        try {
            // Both conditions are needed: the record names the new area, and the map accepts
            // selections again. If the avatar already stands on the area, the first one holds from
            // the start, so a repeated visit needs a step elsewhere in between.
            driver->WaitUntil([&] { return WarData::Get().curArea == area && WarManager::Instance().CanSelect; }, 5);
        } catch (const DriverError&) {
            // A bare timeout would not tell where the avatar stopped. The failure names both
            // areas, and the rethrow ends the test, since the steps after a walk rely on its
            // popup.
            ADD_FAILURE() << "the avatar stays on " << WarData::Get().curArea << " instead of going to " << area;
            throw;
        }
        driver->Wait(0.3);
    }
    // Presses and waits for the icons to land.
    void Press(const std::string& target)
    {
        driver->Tap(target);
        // This is longer than a reward's flight. Tests that look at the state during the flight
        // tap directly and wait on their own.
        driver->Wait(2.5);
    }
    // The giants' bonus on mines, for kinds 1 (diamond) and 2 (iron).
    static void SetMineBonus(double rate, std::vector<int> kinds)
    {
        // The whole list for this effect is replaced by a single entry, so earlier bonuses do not
        // add up. With rate 0.25 and kinds {2}, 100 iron earns 25 more and diamonds earn nothing.
        // Tests call this after Open, because it changes the running game and not the save.
        CardManager::Instance().addition[CardUtils::GetEffectId(EffectType::MineYield)] = {
            AdditionData{.fixedCoe = std::move(kinds), .coe1 = rate}};
    }
    static bool MapIsFree()
    {
        const WarManager& war = WarManager::Instance();
        // A flight holds the map in three ways: selection, scrolling and the mask over the main
        // panel. All three must be released before the map counts as free. The war panel and the
        // main panel have to exist when this is called.
        return war.CanSelect && war.Panel()->scrollrect->IsEnabled() && !UIMgr::Find<UI_Main>()->Mask_img->IsActive();
    }
    // The next build is the level's first.
    static void ForgetMap(int level)
    {
        WarData& record = WarData::Get();
        // The level is written after the clearing, so the requested one stands whatever the
        // clearing resets. This is used inside `prepare`, before the map is built.
        record.ClearSaveData();
        record.warConfigMD5.clear();
        record.curWarLevel = level;
    }
    // The labels of the markers lie in a layer of their own.
    static std::vector<std::string> Labels()
    {
        std::vector<std::string> words;
        for (const Node* label : FindAll("map_content/Labels/Label"))
            if (const Ref<Text> text = label->GetInChildren<Text>(); text && label->IsActiveInHierarchy())
                words.push_back(text->GetText());
        return words;
    }
    static int Diamonds() { return PlayerData::Get().diamond; }

    TempFolder content;
    // Serves only as the owner under which the event subscription is registered.
    Object listener;
    // Grants in the order they were reported. Nothing empties the list by itself, so tests clear
    // it just before the press they want to measure.
    std::vector<std::string> grants;
};

// A miracle on the map is only found: the popup says what it will do and where, and from when, the player activates it,
// and taking it leaves the income as it was.
TEST_F(WarRewards, AMiracleSaysThatItIsFoundAndWhereItIsActivated)
{
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        // The iron on 3-3 is never collected. It keeps the miracle from being the last object, so
        // taking it does not pass the level.
        WriteMap(level, {{"2-2", "miracle_1"}, {"3-3", "iron,5"}});
        Open([level] {
            ForgetMap(level);
            // The second round continues with the save of the first, in which miracle 1 was
            // already gained.
            PlayerData::Get().unlockEquipDic.clear();
            PlayerData::Get().objectLevel = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        });
        WalkTo("2-2");
        const Equipment& miracle = EquipmentManager::Instance().getEquipmentInfo(1);
        EXPECT_EQ(TextOf("MiraclePopups/effect_txt"),
                  Word("Miracle.OnceActive", ObjectCap::GetIndustryName(miracle.EffectType), miracle.effectNum));
        // The World tab opens once the first level is passed.
        EXPECT_EQ(TextOf("MiraclePopups/where_txt"), level == 1
                                                         ? Word("War.MiracleWhereLater", Word("世界"), Word("奇迹"), 1)
                                                         : Word("War.MiracleWhere", Word("世界"), Word("奇迹")));
        EXPECT_EQ(TextOf("MiraclePopups/confirm_btn"), Word("War.TakeMiracle"));
        // Read before the miracle is taken, to be compared afterwards: gaining it must leave both
        // the activation and the income untouched.
        const double income = GameManager::Instance().powerPerSec.ToDouble();
        driver->Tap("MiraclePopups/confirm_btn");
        driver->Wait(0.5);
        EXPECT_TRUE(EquipmentManager::Instance().hasGainEquip(1));
        EXPECT_FALSE(EquipmentManager::Instance().hasActivateEquip(1));
        EXPECT_DOUBLE_EQ(GameManager::Instance().powerPerSec.ToDouble(), income);
    }
}

// Level 1 has an object on every open area except the start, and the route takes them one by one,
// so the last one on 3-3 passes the level. Each stop checks the popup, the payment, the removal
// from the record and the release of the map.
TEST_F(WarRewards, ALevelIsPlayedFromFirstSightToPassedByTaps)
{
    WriteMap(1, {{"1-3", "foodTime,1830"},
                 {"2-3", "foodDouble"},
                 {"2-2", "iron,100"},
                 {"2-1", "diamond,7"},
                 {"3-2", "miracle_1"},
                 {"3-3", "foodDouble"}});
    WriteMap(2, {{"1-3", "iron,5"}});
    Open([] { PlayerData::Get().objectLevel = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}; });
    // Kind 2 alone gets the bonus, so the iron mine shows +25 while the diamond mine later reports
    // a bonus of 0.
    SetMineBonus(0.25, {2});
    WarManager& war = WarManager::Instance();
    const WarData& record = WarData::Get();
    EXPECT_THAT(Labels(), Contains(Word("x分钟收益", 30)));

    // Half a minute over the whole minutes shows 30 and pays every second.
    WalkTo("1-3");
    EXPECT_EQ(TextOf("FoodTimePopups/txt"), Word("可获得x分钟收益", 30));
    // With scaled time stopped, the ordinary income of the 2.5 second wait cannot mix with the
    // payout being measured.
    Time::SetScale(0);
    const double perSecond = GameManager::Instance().powerPerSec.ToDouble(),
                 before = GameManager::Instance().curPower.ToDouble();
    // At zero income the payout check would also pass if nothing were paid.
    ASSERT_GT(perSecond, 0);
    driver->Tap("FoodTimePopups/claim_btn");
    EXPECT_FALSE(Shows("FoodTimePopups"));
    EXPECT_FALSE(MapIsFree());
    // The object leaves the record and the map at the tap, while its reward is still flying and
    // the map is still held.
    EXPECT_FALSE(record.foodTimeDict.contains("1-3"));
    EXPECT_FALSE(war.GetCurAreaFoodTime(1, 3));
    driver->Wait(2.5);
    // The payout is 1830 seconds and not the 30 × 60 = 1800 that the label suggests. The tolerance
    // grows with the balance, because the difference of two large doubles loses digits.
    EXPECT_NEAR(GameManager::Instance().curPower.ToDouble() - before, 1830 * perSecond, 1e-6 * before + 1e-6);
    Time::SetScale(1);
    EXPECT_TRUE(MapIsFree());

    WalkTo("2-3");
    EXPECT_EQ(TextOf("FoodDoublePopups/txt"), Word("全体收益翻倍"));
    Press("FoodDoublePopups/confirm_btn");
    EXPECT_EQ(PlayerData::Get().powerPerMult, 2);
    EXPECT_NEAR(GameManager::Instance().powerPerSec.ToDouble(), 2 * perSecond, 1e-9 * perSecond);
    // The doubling on 2-3 is used up and the one on 3-3 is still waiting.
    EXPECT_THAT(record.foodDoubleTransList, ElementsAre("3-3"));

    // Iron is paid before its flight, with the giants' bonus.
    WalkTo("2-2");
    EXPECT_EQ(TextOf("IronMinePopups/txt"), "×100(+25)");
    const int iron = PlayerData::Get().budget;
    grants.clear();
    driver->Tap("IronMinePopups/claim_btn");
    // 100 × 0.25 = 25, so 125 arrive at once, reported as two grants: the mine and the bonus.
    EXPECT_EQ(PlayerData::Get().budget, iron + 125);
    EXPECT_THAT(grants, ElementsAre("铁块获取_地图铁矿 100", "铁块获取_地图铁矿伟人加成 25"));
    EXPECT_FALSE(MapIsFree());
    driver->Wait(2.5);
    EXPECT_TRUE(MapIsFree());
    EXPECT_THAT(record.ironMineTransDict, IsEmpty());

    // On the first levels the double button pays all without an advert.
    WalkTo("2-1");
    EXPECT_FALSE(Shows("DiamondMinePopups/claim_btn"));
    EXPECT_FALSE(Shows("DiamondMinePopups/doubleClaim_btn/Ad_img"));
    const int diamonds = Diamonds();
    grants.clear();
    Press("DiamondMinePopups/doubleClaim_btn");
    EXPECT_EQ(Diamonds(), diamonds + 7);
    // The bonus is reported even when it is 0, so the list has two entries.
    EXPECT_THAT(grants, ElementsAre("钻石获取_地图钻石矿 7", "钻石获取_地图钻石矿伟人加成 0"));
    EXPECT_FALSE(war.GetCurAreaDiamondMine(2, 1));

    WalkTo("3-2");
    const Equipment& miracle = EquipmentManager::Instance().getEquipmentInfo(1);
    EXPECT_EQ(TextOf("MiraclePopups/txt"), Word(miracle.Name));
    EXPECT_FALSE(EquipmentManager::Instance().hasGainEquip(1));
    driver->Tap("MiraclePopups/confirm_btn");
    EXPECT_TRUE(EquipmentManager::Instance().hasGainEquip(1));
    EXPECT_EQ(MainMissionData::Get().unlockMiracleCount, 1);
    EXPECT_THAT(record.miracleTransDict, IsEmpty());
    EXPECT_FALSE(war.GetCurAreaMiracle(3, 2));
    // A miracle has no flight, so the map is free right after the tap.
    EXPECT_TRUE(MapIsFree());
    driver->Wait(0.5);
    EXPECT_FALSE(Shows("PassLevelPopups"));

    WalkTo("3-3");
    Press("FoodDoublePopups/confirm_btn");
    // The factors multiply: 1 becomes 2 on 2-3 and 4 here.
    EXPECT_EQ(PlayerData::Get().powerPerMult, 4);
    EXPECT_TRUE(Shows("PassLevelPopups"));
    driver->Tap("PassLevelPopups/confirm_btn");
    driver->WaitUntil([&] { return war.IsBuilt(); });
    EXPECT_EQ(record.curWarLevel, 2);
    EXPECT_EQ(war.GetRemainResCount(), 1);
    EXPECT_FALSE(Shows("PassLevelPopups"));
    // With no camp on the new level either, its markers are pointed at as the first level's were.
    EXPECT_TRUE(war.GetCurAreaIronMine(1, 3)->Find("Arrow_img")->IsActiveInHierarchy());

    // The restart shows that factor, diamonds and level were saved and not just held in memory.
    driver->Restart();
    EXPECT_EQ(PlayerData::Get().powerPerMult, 4);
    EXPECT_EQ(Diamonds(), diamonds + 7);
    EXPECT_EQ(WarData::Get().curWarLevel, 2);
}

// Visits five objects, four of them twice, and closes each popup without claiming. Nothing may be
// paid, and every object must still be there, both in the running game and after a restart.
TEST_F(WarRewards, ClosingAPopupKeepsTheObjectForTheNextVisit)
{
    WriteMap(1, {{"1-3", "foodTime,90"},
                 {"2-3", "foodDouble"},
                 {"2-2", "diamond,7"},
                 {"2-1", "iron,10"},
                 {"3-2", "miracle_1"}});
    Open();
    // Each is next to the one before, there and back.
    const std::pair<std::string, std::string_view> visits[] = {
        {"1-3", "FoodTimePopups"},    {"2-3", "FoodDoublePopups"}, {"2-2", "DiamondMinePopups"},
        {"2-1", "IronMinePopups"},    {"3-2", "MiraclePopups"},    {"2-1", "IronMinePopups"},
        {"2-2", "DiamondMinePopups"}, {"2-3", "FoodDoublePopups"}, {"1-3", "FoodTimePopups"}};
    for (const auto& [area, popup] : visits) {
        SCOPED_TRACE(area);
        WalkTo(area);
        // An assertion, because the next line taps a button inside this popup.
        ASSERT_TRUE(Shows(popup));
        driver->Tap(std::string(popup) + "/close_btn");
        EXPECT_FALSE(Shows(popup));
        EXPECT_TRUE(MapIsFree());
    }
    // Villages, resources and miracles are counted separately, so the five objects are found in
    // the sum.
    EXPECT_EQ(WarManager::Instance().GetRemainVillageCount() + WarManager::Instance().GetRemainResCount() +
                  WarManager::Instance().GetRemainMiracleCount(),
              5);
    EXPECT_THAT(grants, IsEmpty());

    // The map is built again from the save.
    driver->Restart();
    ShowMap();
    EXPECT_EQ(WarData::Get().foodTimeDict.ValueOr("1-3", 0), 90);
    // 90 seconds are one and a half minutes, which is shown as 1.
    EXPECT_THAT(Labels(), Contains(Word("x分钟收益", 1)));
    // The last visit ended on 1-3, so the avatar steps off first to arrive there anew.
    WalkTo("1-2");
    WalkTo("1-3");
    EXPECT_EQ(TextOf("FoodTimePopups/txt"), Word("可获得x分钟收益", 1));
}

// One way of claiming the mine of 7 and the grants expected from it, in order. An empty list means
// that nothing is paid.
struct DiamondCase {
    int level;
    double rate;
    std::string_view button;
    bool advertReady;
    std::vector<std::string> grants;
};

// On level 3 the plain button pays 3 of the 7, and the advert adds another 3. On level 2 the
// double button pays all 7 without an advert. If no advert is ready, a tip appears, and the popup
// and the mine stay.
TEST_F(WarRewards, DiamondMinesPayByLevelButtonAndAdvert)
{
    const std::string mine = "钻石获取_地图钻石矿 ", advert = "钻石获取_地图钻石矿广告 ",
                      bonus = "钻石获取_地图钻石矿伟人加成 ";
    const DiamondCase cases[] = {
        {3, 0, "claim_btn", true, {mine + "3", bonus + "0"}},
        {3, 0, "doubleClaim_btn", true, {mine + "3", advert + "3", bonus + "0"}},
        {3, 0.5, "claim_btn", true, {mine + "3", bonus + "1"}},
        {3, 0.5, "doubleClaim_btn", true, {mine + "3", advert + "3", bonus + "1"}},
        {2, 0.5, "doubleClaim_btn", true, {mine + "7", bonus + "1"}},
        {3, 0, "doubleClaim_btn", false, {}},
    };
    for (int level : {2, 3})
        WriteMap(level, {{"1-3", "diamond,7"}, {"3-3", "iron,1"}});
    for (const DiamondCase& test : cases) {
        SCOPED_TRACE(fmt::format("level {}, rate {}, {}", test.level, test.rate, test.button));
        // Each case starts from a forgotten map, since most of the earlier ones have used up the
        // mine.
        const auto prepare = [level = test.level] { ForgetMap(level); };
        Open(prepare);
        SetMineBonus(test.rate, {1});
        AdvertNetwork::Instance().SetOnline(test.advertReady);
        WalkTo("1-3");
        // At rate 0.5 the popup shows 7 × 0.5 = 3.5 cut down to +3.
        EXPECT_EQ(TextOf("DiamondMinePopups/txt"), test.rate == 0 ? "×7" : "×7(+3)");
        EXPECT_EQ(Shows("DiamondMinePopups/claim_btn"), test.level >= 3);
        EXPECT_EQ(Shows("DiamondMinePopups/doubleClaim_btn/Ad_img"), test.level >= 3);
        const int diamonds = Diamonds();
        grants.clear();
        driver->Tap(fmt::format("DiamondMinePopups/{}", test.button));
        // An advert plays only on level 3, for the double button and when one is ready. Waiting
        // for it in the other cases would be waiting for nothing.
        if (test.level >= 3 && test.button == "doubleClaim_btn" && test.advertReady)
            driver->WatchAdvert();
        if (!test.advertReady) {
            driver->Wait(0.3);
            EXPECT_EQ(TextOf("Tip"), Word("广告加载中"));
        }
        // Unlike iron, diamonds are paid when the flight lands, so the list is still empty here.
        EXPECT_THAT(grants, IsEmpty()) << "before the flight";
        driver->Wait(2.5);
        EXPECT_EQ(grants, test.grants);
        int paid = 0;
        // The amount is whatever follows the last space. Grants of 3, 3 and 1 add up to 7, which
        // the balance must have gained.
        for (const std::string& grant : grants)
            paid += std::stoi(grant.substr(grant.rfind(' ') + 1));
        EXPECT_EQ(Diamonds(), diamonds + paid);
        EXPECT_EQ(WarData::Get().diamondMineTransDict.contains("1-3"), !test.advertReady);
        EXPECT_EQ(Shows("DiamondMinePopups"), !test.advertReady);
        // Without an advert the popup is still open, so a free map is not demanded.
        EXPECT_TRUE(MapIsFree() || !test.advertReady);
    }
}

// The mine is the level's last object, so the payment also passes the level.
TEST_F(WarRewards, AFlightCutShortPaysOnceAndFreesTheMap)
{
    WriteMap(1, {{"1-3", "diamond,7"}});
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quitting" : "closing the tab");
        Open([] { ForgetMap(1); });
        const int diamonds = Diamonds();
        WalkTo("1-3");
        driver->Tap("DiamondMinePopups/doubleClaim_btn");
        // Long enough for the flight to begin but not to land, as the unchanged balance confirms.
        driver->Wait(0.2);
        EXPECT_EQ(Diamonds(), diamonds);
        if (quit) {
            driver->Quit();
            driver->Restart();
        } else {
            UIMgr::Find<UI_Main>()->OnDevelopButtonDown();
            // Closing the tab has to settle the payment and release the map within two frames, not
            // after the flight's usual time.
            driver->Frames(2);
            EXPECT_EQ(Diamonds(), diamonds + 7);
            EXPECT_TRUE(WarManager::Instance().CanSelect);
            EXPECT_FALSE(UIMgr::Find<UI_Main>()->Mask_img->IsActive());
        }
        // A flight that went on after the settlement would land in this time and pay a second 7.
        driver->Wait(2.5);
        EXPECT_EQ(Diamonds(), diamonds + 7);
        EXPECT_THAT(WarData::Get().diamondMineTransDict, IsEmpty());
        ShowMap();
        const WarManager& war = WarManager::Instance();
        EXPECT_TRUE(war.CanSelect && war.Panel()->scrollrect->IsEnabled());
        EXPECT_FALSE(war.GetCurAreaDiamondMine(1, 3));
        // The passing was not shown while the map was closed, so it has to appear when the map is
        // opened again.
        EXPECT_TRUE(Shows("PassLevelPopups"));
    }
}

TEST_F(WarRewards, DoublingIncomeStopsAtTheLargestFactor)
{
    WriteMap(1, {{"1-3", "foodDouble"}, {"3-3", "iron,1"}});
    // Doubling 2^30 gives 2^31, one more than an int can hold, so the factor must stop at
    // 2147483647. A wrapped factor would be negative, which the check on the income would also
    // reveal.
    Open([] { PlayerData::Get().powerPerMult = 1 << 30; });
    WalkTo("1-3");
    Press("FoodDoublePopups/confirm_btn");
    EXPECT_EQ(PlayerData::Get().powerPerMult, std::numeric_limits<int>::max());
    EXPECT_GT(GameManager::Instance().powerPerSec.ToDouble(), 0);
}

TEST_F(WarRewards, AtTheLastOpenLevelThePassedLevelStays)
{
    // Level 1 becomes the last open one. The override has to be added before Open, which starts
    // the game with these options.
    options.overrides.push_back("openWarLevel=1");
    WriteMap(1, {{"1-3", "iron,5"}});
    Open();
    WalkTo("1-3");
    Press("IronMinePopups/claim_btn");
    ASSERT_TRUE(Shows("PassLevelPopups"));
    driver->Tap("PassLevelPopups/confirm_btn");
    driver->Wait(0.3);
    // Confirming shows a notice instead of building a new level. The popup still closes, the level
    // number stays at 1 and the map is usable.
    EXPECT_EQ(TextOf("UI_Popups"), Word("敬请期待更多关卡"));
    EXPECT_FALSE(Shows("PassLevelPopups"));
    EXPECT_EQ(WarData::Get().curWarLevel, 1);
    EXPECT_TRUE(MapIsFree());
}

} // namespace
