/*
 * Plays the whole first level through the screen and checks that the second one opens in its
 * place. The test lists the level's objects from its map text and takes the nearest reachable one
 * until none is left. Take walks there one Step at a time, then either fights the camp or presses
 * the popup's button. The helpers rely on a map that is built and accepts taps, so each waits for
 * that state before handing back control.
 */
#include "driver/Battles.h"
#include "driver/Player.h"
#include "driver/Scenario.h"
#include "game/battle/BattleManager.h"
#include "game/data/MainMissionData.h"
#include "game/data/MilitaryData.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/EquipmentManager.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Player.h"

namespace {

// The shipped first level, played by taps from its first sight until it is passed: every camp beaten in a real battle,
// every village, mine and miracle taken, and the game killed and started again on the way.
class WarCampaign : public Scenario {
protected:
    WarCampaign() { options.overrides.push_back("unlockAll=true"); }

    static WarManager& War() { return WarManager::Instance(); }
    // The saved area must be readable as row and column, such as "1-2", because the parsed result
    // is used unchecked.
    static AreaKey Here() { return *AreaKey::Parse(WarData::Get().curArea); }

    void ShowMap()
    {
        driver->Tap("Bar_War");
        driver->WaitUntil([] { return War().IsBuilt(); });
        driver->Wait(0.6);
        // The level's frame would cover the map's top.
        driver->Tap("infoFrame_btn");
        // The frame takes a moment to fold, and until then it could catch a tap meant for an area.
        driver->Wait(0.8);
    }

    // One step onto a neighbour, as a player taps the next area along.
    void Step(AreaKey area)
    {
        const std::string target = fmt::format("map_content/{}/ClickArea", area.ToString());
        driver->Reveal(target);
        // Tap returns the path of what it hit, which shows whether something lying over the area
        // took the tap instead.
        const std::string hit = driver->Tap(target);
        ASSERT_THAT(hit, testing::EndsWith(area.ToString() + "/ClickArea"));
        // A step onto a camp ends in a battle rather than with the map free for the next tap, so
        // either state ends the wait.
        driver->WaitUntil(
            [] { return War().CanSelect || BattleManager::Instance().CurBattleMode != BattleMode::NOT_IN_BATTLE; });
        driver->Wait(0.6);
    }

    // Walks to an object and settles it.
    void Take(AreaKey object)
    {
        SCOPED_TRACE(object.ToString());
        const std::vector<AreaKey> route = RouteOnTheMap(object);
        ASSERT_FALSE(route.empty()) << "no way to " << object.ToString();
        for (const AreaKey step : route)
            Step(step);
        // By now the walk has opened the battle or the popup, and the object's type tells which
        // button settles it.
        switch (War().GetObjectType(object.row, object.column)) {
        case ObjectType::Enemy: return Fight();
        case ObjectType::FoodTime:
        case ObjectType::IronMine:
        case ObjectType::DiamondMine: return Press("claim_btn");
        case ObjectType::FoodDouble:
        case ObjectType::Miracle: return Press("confirm_btn");
        default: FAIL() << "nothing was taken on " << object.ToString();
        }
    }
    void Press(std::string_view button)
    {
        driver->Tap(button);
        driver->WaitUntil([] { return War().CanSelect; });
        driver->Wait(2.5);
    }
    // Expects the last step to have started the battle already. The outcome is read before
    // leaving: no soldiers left on the other side means a win.
    void Fight()
    {
        ASSERT_EQ(BattleManager::Instance().CurBattleMode, BattleMode::PVE);
        AwaitField(*driver);
        PlaceArmy({{"A1", 12}, {"A2", 8}});
        driver->Tap("beginBattle_btn");
        driver->WaitUntil([] { return !BattleManager::Instance().InBattle; }, 180);
        ASSERT_TRUE(BattleManager::Instance().aiTotalSoldiers.empty()) << "the battle was lost";
        LeaveBattle(*driver);
        driver->WaitUntil([] { return War().IsBuilt(); });
        driver->Wait(0.6);
    }
};

TEST_F(WarCampaign, TheFirstLevelIsWonByTapsAndOpensTheSecond)
{
    Driver& game = Start([] {
        // Raises the two kinds that Fight places, so that the same army of 20 can beat every camp.
        for (const char* kind : {"A1", "A2"})
            MilitaryData::Get().soldierLevelDict[kind] = 15;
    });
    ShowMap();
    const MapText level = MapText::Load(1);
    std::vector<AreaKey> objects;
    // The prefix "food" leaves out both carrots, such as "food1", and villages; the second loop
    // puts back only the villages.
    for (const MapArea& area : level.areas)
        if (!area.tag.empty() && !area.tag.starts_with("food") && area.tag != "foodTime")
            objects.push_back({area.row, area.column});
    // The villages are visited too, nearest first with the rest.
    for (const MapArea& area : level.areas)
        if (area.tag == "foodTime" || area.tag == "foodDouble")
            objects.push_back({area.row, area.column});
    const int camps = level.CountTag("enemy");
    const double ironBefore = PlayerData::Get().budget;

    int taken = 0;
    while (!objects.empty()) {
        // The nearest that can be reached now; a camp may first have to fall.
        std::ranges::sort(objects,
                          [](AreaKey a, AreaKey b) { return RouteOnTheMap(a).size() < RouteOnTheMap(b).size(); });
        // An unreachable object has an empty route, so it sorts to the front and is skipped here:
        // of lengths 0, 0, 2 and 5, the one with 2 is taken. Sorting is repeated each turn because
        // the avatar has moved and a fallen camp may open a way.
        const auto next = std::ranges::find_if(objects, [](AreaKey area) { return !RouteOnTheMap(area).empty(); });
        ASSERT_NE(next, objects.end()) << "nothing left can be reached";
        // Copied first, because erasing invalidates the iterator.
        const AreaKey object = *next;
        objects.erase(next);
        Take(object);
        // A fatal assertion leaves only the helper it stands in, so the test itself has to stop
        // here.
        if (HasFatalFailure())
            return;
        // Happens once, after the second object, so the rest of the level is played from the saved
        // state.
        if (++taken == 2) {
            game.Kill();
            game.Restart();
            ShowMap();
            EXPECT_EQ(WarData::Get().curArea, Here().ToString());
            EXPECT_EQ(War().Player->CurArea->name, Here().ToString());
        }
    }
    EXPECT_TRUE(WarData::Get().enemyTransDict.empty());
    EXPECT_EQ(WarData::Get().enemyCount, camps);
    EXPECT_GT(PlayerData::Get().budget, ironBefore);
    EXPECT_TRUE(EquipmentManager::Instance().hasGainEquip(1) || EquipmentManager::Instance().hasActivateEquip(1));

    ASSERT_TRUE(Shows("PassLevelPopups"));
    game.Tap("PassLevelPopups/confirm_btn");
    game.WaitUntil([] { return War().IsBuilt(); });
    EXPECT_EQ(WarData::Get().curWarLevel, 2);
    EXPECT_EQ(MainMissionData::Get().passLevelCount, 1);
    EXPECT_EQ(WarData::Get().curArea, "1-2");
    // The second level starts with all its own camps standing; none beaten in the first counts
    // against them.
    EXPECT_EQ(War().GetRemainEnemyCount(), MapText::Load(2).CountTag("enemy"));
}

} // namespace
