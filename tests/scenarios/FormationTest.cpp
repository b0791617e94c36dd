#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "driver/ScreenReading.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/data/Records.h"
#include "game/military/FormationManager.h"

namespace {

class Formation : public Scenario {
protected:
    // In an epoch that fields two kinds of each type.
    Driver& EnterLateEpoch()
    {
        Driver& game = Start([] {
            PlayerData::Get().epoch = 4;
            for (auto& [type, epoch] : MilitaryData::Get().soldierTypeEpochDict)
                epoch = 4;
        });
        EnterBattle(game, "Ferrymen");
        return game;
    }
    void DrawAShortLine()
    {
        const Vec2 middle = PointOf("ui_drawline");
        driver->Drag({{60, middle.y}, {200, middle.y}});
    }
    static Node& Chooser() { return *Node::FindActive("UI_BattleFormation_New")->FindBelow("selectSoldierPanel"); }
};

TEST_F(Formation, TheChooserFadesOutOfTheWayAsALineBegins)
{
    Driver& game = EnterLateEpoch();
    game.Tap("soldierItem_btn[3]");
    const std::string artillery = FormationManager::Instance().CurSelectSoldier();
    ASSERT_TRUE(Shows("selectSoldierPanel"));
    EXPECT_EQ(Chooser().Get<OpacityGroup>()->alpha, 1);

    DrawAShortLine();
    // Only the first epoch's kinds can stand on the field yet.
    EXPECT_THAT(game.log.TakeErrors(), testing::Each(testing::HasSubstr(artillery)));
    const float alpha = Chooser().Get<OpacityGroup>()->alpha;
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    EXPECT_FALSE(IsPressable("selectSoldierPanel/Second"));
    game.Wait(0.6);
    EXPECT_FALSE(Shows("selectSoldierPanel"));

    // Opened again, it is whole, and its choice is taken.
    game.Tap("soldierItem_btn[3]");
    EXPECT_EQ(Chooser().Get<OpacityGroup>()->alpha, 1);
    game.Tap("selectSoldierPanel/Second");
    EXPECT_NE(FormationManager::Instance().CurSelectSoldier(), artillery);
    EXPECT_FALSE(Shows("selectSoldierPanel"));
}

TEST_F(Formation, TheTitleShowsThePlayersEpoch)
{
    Driver& game = Start();
    EnterBattle(game, "Scouts");
    EXPECT_THAT(RequireActive("title_img").Get<Image>()->GetSprite().Path(), testing::EndsWith("backdrop/1"));
    BattleManager::Instance().ExitBattleScene(false, false);
    AwaitMainScreen(game);

    game.Prepare([] { PlayerData::Get().epoch = 3; });
    EnterBattle(game, "Scouts");
    EXPECT_THAT(RequireActive("title_img").Get<Image>()->GetSprite().Path(), testing::EndsWith("backdrop/3"));
}

TEST_F(Formation, TheLastFormationCoversTheKindsAndUndoWhileItStands)
{
    Driver& game = Start();
    BeginBattle(game, {{"A1", 8}, {"A2", 5}}, "Scouts");
    game.WaitFor("claim_btn1", 120);
    game.Tap("claim_btn1");
    AwaitMainScreen(game);

    EnterBattle(game, "Ferrymen");
    EXPECT_FALSE(Shows("UseLastMask"));
    game.Tap("UseLast");
    EXPECT_TRUE(Shows("UseLastMask"));
    EXPECT_FALSE(IsPressable("soldierItem_btn[1]"));
    EXPECT_FALSE(IsPressable("revert_btn"));
    EXPECT_TRUE(IsPressable("beginBattle_btn"));
    EXPECT_EQ(BattleManager::Instance().GroupOf(BattleCamp::PC).soldiers.size(), 13u);

    game.Tap("UseLast");
    EXPECT_FALSE(Shows("UseLastMask"));
    EXPECT_TRUE(IsPressable("soldierItem_btn[1]"));
    EXPECT_TRUE(BattleManager::Instance().GroupOf(BattleCamp::PC).soldiers.empty());
}

} // namespace
