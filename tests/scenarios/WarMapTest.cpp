#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "driver/ScreenAudit.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleManager.h"
#include "game/core/LoadSceneManager.h"
#include "game/data/WarData.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/MarkerLabel.h"
#include "game/warmap/panels/UI_Player.h"
#include "game/warmap/panels/UI_War.h"
#include "scenarios/WarMapFixture.h"
#include "support/TempFolder.h"

namespace {

class WarMap : public Scenario {
protected:
    WarMap()
    {
        options.overrides.push_back("unlockAll=true");
        options.content = content.Path();
        UseMap(FixtureMap{});
    }
    void UseMap(const FixtureMap& map) const { content.Write("tables/Config/War/war1.txt", map.Text()); }

    Driver& Open()
    {
        Driver& game = driver ? *driver : Start();
        ShowMap();
        return game;
    }
    void ShowMap()
    {
        driver->Tap("Bar_War");
        AwaitMap();
    }
    void AwaitMap()
    {
        driver->WaitUntil([] { return War().IsBuilt(); });
        driver->Wait(0.6);
    }
    // Taps an area, and waits while the avatar walks.
    void Walk(const std::string& area)
    {
        driver->Reveal("map_content/" + area + "/ClickArea");
        driver->Tap("map_content/" + area + "/ClickArea");
        driver->Wait(0.1);
        driver->WaitUntil(
            [] { return War().CanSelect || BattleManager::Instance().CurBattleMode != BattleMode::NOT_IN_BATTLE; });
        driver->Wait(0.6);
    }
    static WarManager& War() { return WarManager::Instance(); }
    static bool Occupied(const std::string& area) { return WarData::Get().areaOccupyDict.ValueOr(area, false); }
    static bool Uncovered(const std::string& area)
    {
        const auto key = AreaKey::Parse(area);
        return War().UnlockMask(key->row, key->column);
    }

    TempFolder content;
};

TEST_F(WarMap, FirstSightPutsTheAvatarOnItsStartAndUncoversWhatLiesNear)
{
    Open();
    EXPECT_EQ(WarData::Get().curArea, "1-2");
    EXPECT_EQ(War().Player->CurArea->name, "1-2");
    EXPECT_TRUE(Occupied("1-2"));
    EXPECT_FALSE(Occupied("1-3"));
    for (const char* near : {"1-1", "1-3", "1-4", "2-1", "2-2", "2-3", "3-2", "3-3"})
        EXPECT_TRUE(Uncovered(near)) << near;
    for (const char* far : {"1-5", "2-4", "3-4", "5-2", "9-3"})
        EXPECT_FALSE(Uncovered(far)) << far;
    EXPECT_EQ(TextOf("Enemy/Words"), "Camps beaten: 0/1");
    EXPECT_EQ(TextOf("Village/Words"), "Villages visited: 0/2");
    EXPECT_EQ(TextOf("Res/Words"), "Mines emptied: 0/1");
    EXPECT_EQ(TextOf("Miracle/Words"), "Miracles found: 0/1");
    EXPECT_EQ(TextOf("level_txt"), "Level 1");
}

TEST_F(WarMap, IgnoresTapsOnCloudsAndOnItsOwnAreaAndRefusesHills)
{
    Driver& game = Open();
    game.Tap("map_content/1-2/ClickArea");
    game.Tap("map_content/5-2/ClickArea");
    game.Wait(1);
    EXPECT_EQ(WarData::Get().curArea, "1-2");
    EXPECT_TRUE(War().CanSelect);

    game.Tap("map_content/2-1/ClickArea");
    EXPECT_EQ(TextOf("UI_Popups"), "No way through there");
    game.Wait(1.5);
    EXPECT_EQ(WarData::Get().curArea, "1-2");
}

TEST_F(WarMap, AWalkPassesPlainGroundAndStopsAtAMine)
{
    Open();
    Walk("1-3");
    EXPECT_EQ(WarData::Get().curArea, "1-3");
    EXPECT_TRUE(Occupied("1-3"));
    EXPECT_TRUE(Uncovered("3-3"));

    Walk("1-4");
    Walk("1-5");
    EXPECT_TRUE(Occupied("1-4"));
    // The mine lies on the way.
    Walk("3-4");
    EXPECT_EQ(WarData::Get().curArea, "2-4");
    EXPECT_TRUE(Occupied("2-4"));
    EXPECT_TRUE(Shows("DiamondMinePopups"));
}

TEST_F(WarMap, ACampStopsTheWalkAndAWonBattleTakesIt)
{
    Driver& game = Open();
    Walk("2-3");
    EXPECT_EQ(BattleManager::Instance().CurBattleMode, BattleMode::PVE);
    EXPECT_EQ(WarData::Get().curBattleArea, "2-3");
    EXPECT_EQ(WarData::Get().curArea, "1-3");
    EXPECT_FALSE(Occupied("2-3"));

    AwaitField(game);
    PlaceArmy({{"A1", 6}});
    game.Tap("beginBattle_btn");
    game.Wait(1);
    DefeatOpponent(game);
    LeaveBattle(game);
    AwaitMap();

    EXPECT_TRUE(Shows("UI_War"));
    EXPECT_EQ(WarData::Get().curArea, "2-3");
    EXPECT_EQ(War().Player->CurArea->name, "2-3");
    EXPECT_TRUE(Occupied("2-3"));
    EXPECT_TRUE(WarData::Get().enemyTransDict.empty());
    EXPECT_EQ(WarData::Get().enemyCount, 1);
    EXPECT_EQ(TextOf("Enemy/Words"), "Camps beaten: 1/1");
}

TEST_F(WarMap, ALostBattleLeavesTheCampWhereItWas)
{
    Driver& game = Open();
    Walk("2-3");
    AwaitField(game);
    PlaceArmy({{"A1", 1}});
    game.Tap("beginBattle_btn");
    game.Wait(1);
    LeaveBattle(game);
    AwaitMap();

    EXPECT_EQ(WarData::Get().curArea, "1-3");
    EXPECT_TRUE(WarData::Get().enemyTransDict.contains("2-3"));
    EXPECT_EQ(TextOf("Enemy/Words"), "Camps beaten: 0/1");
    Walk("2-3");
    EXPECT_EQ(BattleManager::Instance().CurBattleMode, BattleMode::PVE);
}

TEST_F(WarMap, LeavingTheTabMidWalkLetsGoOfTheMap)
{
    Driver& game = Open();
    Walk("1-4");
    game.Tap("map_content/3-4/ClickArea");
    game.Frames(3);
    // Taps count for nothing while the avatar walks.
    game.Tap("map_content/1-3/ClickArea");
    game.Tap("Bar_Develop");
    game.Wait(1);
    ShowMap();
    EXPECT_TRUE(War().CanSelect);
    const std::string here = WarData::Get().curArea;
    EXPECT_THAT(here, testing::AnyOf("1-4", "2-4"));
    const Vec3 standing = War().Player->GetNode().Position(), ground = War().Player->CurArea->Position();
    EXPECT_NEAR(standing.x, ground.x, 1e-4);
    EXPECT_NEAR(standing.y, ground.y, 1e-4);
    EXPECT_EQ(War().Player->CurArea->name, here);
    Walk("1-3");
    EXPECT_EQ(WarData::Get().curArea, "1-3");
}

TEST_F(WarMap, TheLevelsFrameFoldsAndOpensUnfoldedEachTime)
{
    Driver& game = Open();
    const auto frameAt = [] { return War().Panel()->infoFrame_down->AnchoredPosition().y; };
    game.Tap("infoFrame_btn");
    // A second press during the fold does nothing.
    game.Wait(0.2);
    game.Tap("infoFrame_btn");
    game.Wait(0.6);
    EXPECT_GT(frameAt(), 100);
    // Folded, only the tab shows: the words would lie behind the header and beyond the edge of the screen.
    EXPECT_FALSE(Shows("Enemy/Words"));
    EXPECT_FALSE(Shows("level_txt"));
    EXPECT_TRUE(Shows("infoFrame_btn"));
    game.Tap("infoFrame_btn");
    game.Wait(0.2);
    EXPECT_TRUE(Shows("Enemy/Words"));
    // Left and opened again midway, the tab shows the frame unfolded.
    game.Tap("Bar_Develop");
    ShowMap();
    game.Wait(1);
    EXPECT_EQ(frameAt(), -30);
    EXPECT_TRUE(Shows("Enemy/Words"));
}

TEST_F(WarMap, ARestartShowsTheSameMapAtOnce)
{
    Driver& game = Open();
    Walk("1-3");
    game.Kill();
    game.Restart();
    ShowMap();
    EXPECT_EQ(War().Player->CurArea->name, "1-3");
    EXPECT_TRUE(Occupied("1-3"));
    EXPECT_TRUE(Uncovered("3-3"));
    EXPECT_FALSE(Uncovered("9-3"));
}

TEST_F(WarMap, AChangedMapTextStartsItsLevelAgain)
{
    Driver& game = Open();
    Walk("1-3");
    game.Quit();
    FixtureMap changed;
    changed.cells["3-3"] = "grass1,iron,50";
    UseMap(changed);
    game.Restart();
    ShowMap();
    EXPECT_EQ(WarData::Get().curArea, "1-2");
    EXPECT_FALSE(Occupied("1-3"));
    EXPECT_EQ(WarData::Get().ironMineTransDict.ValueOr("3-3", 0), 50);
}

TEST_F(WarMap, RefusesAMalformedMapAndLeavesTheSaveAlone)
{
    Driver& game = Open();
    Walk("1-3");
    game.Quit();
    content.Write("tables/Config/War/war1.txt", FixtureMap{}.Text() + "99,1,3,grass1,\n");
    game.Restart();
    game.Tap("Bar_War");
    game.Wait(1);
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("war1:")));
    EXPECT_EQ(WarData::Get().curArea, "1-3");
    EXPECT_TRUE(Occupied("1-3"));
    EXPECT_FALSE(WarData::Get().warConfigMD5.empty());
}

TEST_F(WarMap, AForcedRebuildStopsTheOneUnderWay)
{
    Open();
    War().Init(true);
    driver->Frames(1);
    War().Init(true);
    driver->WaitUntil([] { return War().IsBuilt(); });
    const Node& content = *War().Player->GetNode().Parent();
    const int areas = int(War().maskDict.size());
    // Each area, its cloud, the layer of labels and the avatar.
    EXPECT_EQ(content.ChildCount(), 2 * areas + 2);
}

// A pixel of the screen where a point of the map's content shows.
Vec2 PixelOf(Vec2 inContent)
{
    const Node& content = *WarManager::Instance().Panel()->map_content;
    return FlipY(Canvas::WorldToScreen(content.ToWorld({inContent, 0})));
}

std::vector<std::string> LabelFaults()
{
    std::vector<std::string> faults;
    for (const std::string& fault : AuditScreen())
        if (Contains(fault, "/Labels/"))
            faults.push_back(fault);
    return faults;
}

TEST_F(WarMap, EveryTapOnAnUncoveredAreaActsOrSaysWhy)
{
    Driver& game = Open();
    const Vec2 hill = War().AreaPositionOf(2, 1);
    const struct {
        std::string_view what;
        std::function<void()> tap;
        std::string_view answer;
    } taps[] = {
        {"its own area", [&] { game.Tap("map_content/1-2/ClickArea"); }, "You are here"},
        {"a hill", [&] { game.Tap("map_content/2-1/ClickArea"); }, "No way through there"},
        // Between the areas behind it, where no area took a tap.
        {"a hill's top corner", [&] { game.Tap(PixelOf(hill + Vec2(0, 70))); }, "No way through there"},
    };
    for (const auto& tap : taps) {
        tap.tap();
        EXPECT_EQ(TextOf("UI_Popups"), tap.answer) << tap.what;
        game.Wait(1.5);
        EXPECT_EQ(WarData::Get().curArea, "1-2") << tap.what;
    }
}

TEST_F(WarMap, AnAreaThatNoStepLeadsToSaysSo)
{
    FixtureMap walledIn;
    walledIn.cells["1-3"] = "hill1";
    walledIn.cells["2-2"] = "hill2";
    UseMap(walledIn);
    Driver& game = Open();
    game.Tap("map_content/3-3/ClickArea");
    EXPECT_EQ(TextOf("UI_Popups"), "No way through there");
    EXPECT_TRUE(War().CanSelect);
}

// Camps, villages and carrots crowd round the avatar and run off the right of the screen, every one uncovered.
TEST_F(WarMap, LabelsStandClearOfEachOtherTheAvatarAndTheScreensEdges)
{
    FixtureMap crowded;
    crowded.columns = 7;
    crowded.cells = {{"2-2", "grass1,enemy,Scouts,1,"},
                     {"2-3", "grass1,foodTime,1800"},
                     {"2-4", "grass1,foodTime,2400"},
                     {"2-5", "grass1,foodDouble"},
                     {"2-6", "grass1,foodTime,5400"},
                     {"1-3", "grass1,food1"},
                     {"1-4", "grass1,food2"},
                     {"1-5", "grass1,food3"},
                     {"3-2", "grass1,enemy,Scouts,12,"},
                     {"3-3", "grass1,enemy,Scouts,123,"},
                     {"3-4", "grass1,miracle_1"},
                     {"3-5", "grass1,foodTime,600"}};
    UseMap(crowded);
    Start([] {
        for (const MapArea& area : MapText::Load(1).areas)
            WarData::Get().areaShowDict[area.Key()] = true;
    });
    ShowMap();
    EXPECT_THAT(LabelFaults(), testing::IsEmpty());
    // So it stays as the avatar walks among them.
    Walk("2-4");
    EXPECT_THAT(LabelFaults(), testing::IsEmpty());
}

// Moved by hand after the layout, the camp's level is caught under the level's frame, and then over the mine.
TEST_F(WarMap, TheAuditReportsALabelUnderTheFrameOrNearerAnotherMarker)
{
    Open();
    const Ref<Node> camp = War().enemyList.at(0), mine = War().diamondMineList.at(0);
    Node& layer = *camp->Parent()->Parent()->Find("Labels");
    Node* label = nullptr;
    for (const Ref<Node>& child : layer.Children())
        if (const MarkerLabel* marker = child->Peek<MarkerLabel>(); marker && marker->marker == camp)
            label = child.Get();
    ASSERT_TRUE(label);
    ASSERT_THAT(LabelFaults(), testing::IsEmpty());
    const auto moveTo = [&](const Node& onto) {
        const Vec3 at = onto.ToWorld({onto.LocalRect().Center(), 0});
        label->SetLocalPosition(layer.ToLocal(at).value_or(Vec3(0)));
    };
    const struct {
        const Node* onto;
        std::string_view fault;
    } cases[] = {
        {&War().Panel()->infoFrame_btn->GetNode(), "is cut by what lies over the map"},
        {mine.Get(), "stands nearer to"},
        {mine.Get(), "covers the picture of"},
    };
    for (const auto& [onto, fault] : cases) {
        moveTo(*onto);
        EXPECT_THAT(LabelFaults(), testing::Contains(testing::HasSubstr(std::string(fault)))) << fault;
    }
}

TEST_F(WarMap, TheViewKeepsTheAvatarAndWhereItCanGoNextClearOfTheLevelsFrame)
{
    Start([] {
        WarData& war = WarData::Get();
        const MapText map = MapText::Load(1);
        war.warConfigMD5 = map.Digest();
        war.isCompletedInit = false;
        war.curArea = "9-3";
        for (const MapArea& area : map.areas)
            war.areaShowDict[area.Key()] = true;
    });
    ShowMap();
    const float frameBottom = Canvas::ScreenRect(RequireActive("infoFrame_btn")).min.y;
    EXPECT_LT(Canvas::ScreenRect(RequireActive("UI_Player/Frame")).max.y, frameBottom);
    for (const char* next : {"9-2", "9-4", "8-2", "8-3"})
        EXPECT_LT(Canvas::ScreenRect(RequireActive(fmt::format("map_content/{}", next))).max.y, frameBottom) << next;
}

} // namespace
