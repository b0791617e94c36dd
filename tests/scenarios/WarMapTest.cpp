#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "driver/ScreenAudit.h"
#include "driver/WarMaps.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/core/LoadSceneManager.h"
#include "game/data/WarData.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/MarkerLabel.h"
#include "game/warmap/panels/UI_Area.h"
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

// Beside a camp, the avatar's level reads as the player's own: neither its pill nor its words look like a camp's label.
TEST_F(WarMap, TheAvatarsLevelLooksUnlikeACampsLabel)
{
    Open();
    const Node& badge = RequireActive("UI_Player/Frame");
    const Node& camp = RequireActive("map_content/Labels/Label");
    EXPECT_NE(badge.Get<Image>()->GetSprite().Path(), camp.Get<Image>()->GetSprite().Path());
    EXPECT_NE(RequireActive("UI_Player/Frame/curLv_txt").Get<Text>()->GetColor(),
              RequireActive("map_content/Labels/Label/Words").Get<Text>()->GetColor());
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

// Plays frames until the avatar stands still and taps count again, and says in which of them the avatar or its level
// showed beyond the part of the view that the level's frame and the bottom bar leave free.
std::vector<std::string> OutOfSightWhileMoving(Driver& game)
{
    const Node& view = RequireActive("scrollrect");
    const Node& tab = RequireActive("infoFrame_btn");
    const Node& avatar = WarManager::Instance().Player->GetNode();
    const Node& level = *avatar.Find("Frame");
    std::vector<std::string> faults;
    for (int frame = 1; frame <= 60 * 30 && !WarManager::Instance().CanSelect; ++frame) {
        game.Frames(1);
        Rect free = Canvas::ScreenRect(view);
        free.max.y = std::min(free.max.y, Canvas::ScreenRect(tab).min.y);
        for (const Node* shown : {&avatar, &level})
            if (const Rect drawn = Canvas::ScreenRect(*shown); glm::any(glm::lessThan(drawn.min, free.min - 0.5f)) ||
                                                               glm::any(glm::greaterThan(drawn.max, free.max + 0.5f)))
                faults.push_back(fmt::format("{} in frame {}", shown == &avatar ? "the avatar" : "its level", frame));
    }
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

// The point of a marker's picture that rises highest above its own hexagon, as its flag or its tower does.
Vec2 TopOfPicture(const Node& marker)
{
    const Rect picture = PictureOf(marker, *WarManager::Instance().Panel()->map_content);
    return {picture.Center().x, picture.max.y - 4};
}

Ref<Node> MarkerOn(const std::string& area)
{
    for (const Ref<Node>& marker : WarManager::Instance().Markers())
        if (marker->Parent() && marker->Parent()->name == area)
            return marker;
    return nullptr;
}

// Each marker's picture rises into the area behind it; a tap there is for the marker, not for that area, unless a
// cloud still hides the marker.
TEST_F(WarMap, ATapOnAMarkersPictureGoesToItsArea)
{
    Open();
    const Vec2 clouded = TopOfPicture(*MarkerOn("5-3"));
    ASSERT_FALSE(Uncovered("5-3"));
    EXPECT_EQ(War().AreaTappedAt(clouded)->name, War().AreaNearest(clouded)->name);

    for (auto& [key, shown] : WarData::Get().areaShowDict)
        shown = true;
    War().UpdateAroundAreaShow();
    const struct {
        std::string_view area, what;
    } cases[] = {
        {"2-3", "camp"}, {"2-4", "mine"}, {"5-3", "miracle"}, {"6-3", "village"}, {"6-4", "village"}, {"4-2", "carrot"},
    };
    for (const auto& [area, what] : cases) {
        const Ref<Node> marker = MarkerOn(std::string(area));
        ASSERT_TRUE(marker) << what;
        const Vec2 top = TopOfPicture(*marker);
        // The picture's top lies in another area's hexagon.
        ASSERT_NE(War().AreaNearest(top)->name, area) << what;
        EXPECT_EQ(War().AreaTappedAt(top)->name, area) << what;
    }
}

// Where two pictures overlap, the one drawn in front takes the tap: a row's markers stand in front of the row behind.
TEST_F(WarMap, ATapWherePicturesOverlapGoesToTheFrontOne)
{
    FixtureMap stacked;
    stacked.cells = {{"2-3", "grass1,enemy,Scouts,1,"}, {"3-3", "grass1,enemy,Scouts,2,"}};
    UseMap(stacked);
    Start([] {
        for (const MapArea& area : MapText::Load(1).areas)
            WarData::Get().areaShowDict[area.Key()] = true;
    });
    ShowMap();
    const Node& content = *War().Panel()->map_content;
    const Rect front = PictureOf(*MarkerOn("2-3"), content), behind = PictureOf(*MarkerOn("3-3"), content);
    const Rect both = front.Intersection(behind);
    ASSERT_FALSE(both.IsEmpty());
    EXPECT_EQ(War().AreaTappedAt(both.Center())->name, "2-3");
    EXPECT_EQ(War().AreaTappedAt({behind.Center().x, behind.max.y - 4})->name, "3-3");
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

// The tutorial leads the avatar a step at a time, while the view is elsewhere: the view comes to it, and the step ends
// on its area.
TEST_F(WarMap, AStepThatTheTutorialLeadsTakesTheViewAlong)
{
    FixtureMap tall;
    tall.rows = 21;
    UseMap(tall);
    Driver& game = Open();
    game.Reveal("map_content/19-3/ClickArea");
    War().Player->MoveToSelectArea(2, 2);
    EXPECT_THAT(OutOfSightWhileMoving(game), testing::IsEmpty());
    const Vec3 standing = War().Player->GetNode().LocalPosition(), ground = War().AreaAt(2, 2)->LocalPosition();
    EXPECT_NEAR(standing.x, ground.x, 1e-3);
    EXPECT_NEAR(standing.y, ground.y, 1e-3);
}

// A covered marker's words do not show, and take no place from the others; they come as its cloud fades.
TEST_F(WarMap, AMarkersLabelShowsAsItsCloudGoes)
{
    Driver& game = Open();
    const Ref<Node> miracle = MarkerOn("5-3");
    ASSERT_FALSE(Uncovered("5-3"));
    const OpacityGroup* label = nullptr;
    for (const Ref<Node>& child : War().Panel()->map_content->Find("Labels")->Children())
        if (const MarkerLabel* words = child->Peek<MarkerLabel>(); words && words->marker == miracle)
            label = child->Peek<OpacityGroup>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->alpha, 0);

    game.Reveal("map_content/5-3/ClickArea");
    WarData::Get().areaShowDict["5-3"] = false;
    (*War().maskDict.Find("5-3"))->Get<UI_Mask>()->UpdateMaskImageShow(false);
    game.Wait(0.25);
    EXPECT_GT(label->alpha, 0);
    EXPECT_LT(label->alpha, 1);
    game.Wait(0.5);
    EXPECT_EQ(label->alpha, 1);
}

// Put back under the clouds by hand, a label of an uncovered marker beside a covered area is cut by its cloud.
TEST_F(WarMap, TheAuditReportsALabelCutByACloud)
{
    Open();
    ASSERT_THAT(LabelFaults(), testing::IsEmpty());
    const Ref<Node> camp = MarkerOn("2-3");
    Node& layer = *War().Panel()->map_content->Find("Labels");
    Node* label = nullptr;
    for (const Ref<Node>& child : layer.Children())
        if (const MarkerLabel* words = child->Peek<MarkerLabel>(); words && words->marker == camp)
            label = child.Get();
    ASSERT_TRUE(label);
    layer.SetSiblingIndex(0);
    Node& cloud = **War().maskDict.Find("5-2");
    ASSERT_TRUE(cloud.IsActive());
    cloud.SetPosition(label->ToWorld({label->LocalRect().Center(), 0}));
    EXPECT_THAT(LabelFaults(), testing::Contains(testing::HasSubstr("is cut by a cloud")));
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

// The shipped campaign, from its first sight.
class ShippedWarMap : public Scenario {
protected:
    ShippedWarMap() { options.overrides.push_back("unlockAll=true"); }

    void ShowMap()
    {
        driver->Tap("Bar_War");
        driver->WaitUntil([] { return WarManager::Instance().IsBuilt(); });
        driver->Wait(0.6);
    }
    // Every camp of the level beaten, each area where one stood taken, the whole map seen, and the map built again.
    void TakeCamps()
    {
        WarData& war = WarData::Get();
        for (const auto& [camp, group] : std::exchange(war.enemyTransDict, {}))
            war.areaOccupyDict[camp] = true;
        for (auto& [area, shown] : war.areaShowDict)
            shown = true;
        WarManager::Instance().Init(true);
        driver->WaitUntil([] { return WarManager::Instance().IsBuilt(); });
        driver->Wait(0.6);
    }
};

TEST_F(ShippedWarMap, ATapOnTheFirstCampsFlagStartsItsBattle)
{
    Driver& game = Start();
    ShowMap();
    const Vec2 flag = TopOfPicture(*MarkerOn("2-3"));
    game.Tap(PixelOf(flag));
    game.WaitUntil([] { return BattleManager::Instance().CurBattleMode != BattleMode::NOT_IN_BATTLE; }, 5);
    EXPECT_EQ(BattleManager::Instance().CurBattleMode, BattleMode::PVE);
    EXPECT_EQ(WarData::Get().curBattleArea, "2-3");
}

// Up the whole map and back down again, with the camps out of the way: the view goes along in every frame.
TEST_F(ShippedWarMap, TheViewKeepsTheAvatarInSightOnALongWalk)
{
    Driver& game = Start();
    ShowMap();
    TakeCamps();
    for (const std::string area : {"9-2", "1-3"}) {
        // As a player scrolls to where the avatar is to go, and taps there.
        const std::string target = fmt::format("map_content/{}/ClickArea", area);
        game.Reveal(target);
        game.Tap(target);
        EXPECT_THAT(OutOfSightWhileMoving(game), testing::IsEmpty()) << area;
        EXPECT_EQ(WarData::Get().curArea, area);
        game.Wait(0.6);
    }
}

// Each level as a player first opens it, where clouds lie beside the uncovered markers: their words show whole.
TEST_F(ShippedWarMap, NoCloudCutsTheWordsOfAnUncoveredMarker)
{
    Driver& game = Start();
    ShowMap();
    std::vector<std::string> faults;
    for (int level = 1; level <= 16; ++level) {
        StartLevel(level);
        WarManager::Instance().Init(true);
        game.WaitUntil([] { return WarManager::Instance().IsBuilt(); });
        game.Wait(0.6);
        for (const std::string& fault : AuditScreen())
            if (Contains(fault, "cloud"))
                faults.push_back(fmt::format("level {}: {}", level, fault));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Where every level opens, and where the avatar stands among its highest markers, on a short screen and a tall one: the
// view comes to rest where no uncovered marker lies under the tab of the level's frame.
TEST_F(ShippedWarMap, NoMarkerRestsUnderTheFramesTab)
{
    for (const glm::ivec2 size : {glm::ivec2(750, 1334), glm::ivec2(750, 1667)}) {
        options.size = size;
        Driver& game = Start();
        ShowMap();
        std::vector<std::string> faults;
        for (int level = 1; level <= 16; ++level)
            for (const std::string& area : {std::string("1-2"), AmongTheHighest(MapText::Load(level))}) {
                UncoverLevel(level, area);
                WarManager::Instance().Init(true);
                game.WaitUntil([] { return WarManager::Instance().IsBuilt(); });
                game.Frames(2);
                for (const std::string& fault : AuditScreen())
                    if (Contains(fault, " lies under "))
                        faults.push_back(fmt::format("{}x{} level {} from {}: {}", size.x, size.y, level, area, fault));
            }
        EXPECT_THAT(faults, testing::IsEmpty());
    }
}

} // namespace
