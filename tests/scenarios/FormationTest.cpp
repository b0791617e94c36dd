#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "driver/ScreenReading.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployGround.h"
#include "game/battle/SoldierGroup.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/military/FormationManager.h"
#include "game/military/panels/UI_BattleFormation_New.h"
#include "game/ui/UIMgr.h"
#include "game/units/BaseSoldier.h"

#include <map>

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

    // In the first epoch.
    Driver& Enter()
    {
        EnterBattle(Start(), "Scouts");
        spearmenLimit = Counts().GetRemainPopulation("A1");
        return *driver;
    }
    // A short line of spearmen across the strip.
    void Draw() { driver->Drag({{150, 800}, {450, 800}}); }
    void Undo() { driver->Tap("revert_btn"); }

    static const FormationManager& Counts() { return FormationManager::Instance(); }
    static size_t Placed() { return BattleManager::Instance().GroupOf(BattleCamp::PC).soldiers.size(); }
    // The population and what the spearmen may still place agree with what stands on the field.
    void ExpectCounted(size_t placed) const
    {
        const int taken = int(placed) * FormationManager::WeightOf("A1");
        EXPECT_EQ(Placed(), placed);
        EXPECT_EQ(Counts().CurPopulation, taken);
        EXPECT_EQ(Counts().GetRemainPopulation("A1"), spearmenLimit - taken);
    }

    int spearmenLimit = 0;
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

TEST_F(Formation, DeveloperKeysNeedTheCheatSwitchAndLeaveNothingToUndo)
{
    Driver& game = Enter();
    Draw();
    const size_t line = Placed();
    ASSERT_GE(line, 2u);
    for (const char* key : {"L", "K"})
        game.Key(key);
    ExpectCounted(line);

    Config::Get().openCheatButton = true;
    game.Key("L");
    EXPECT_EQ(TextOf("UI_Popups"), Word("没有上次阵容数据"));
    ExpectCounted(line);
    game.Key("K");
    ExpectCounted(0);
    Undo();
    ExpectCounted(0);

    // As a won battle leaves it.
    GroupSerializeData won;
    won.soldierDatas.assign(3, {"A1", "0,0,2", 10, 100, 1, 1});
    BattleManager::Instance()._lastFromationData = {1, 3 * FormationManager::WeightOf("A1"), won.ToJson()};
    Draw();
    Draw();
    for (int restored = 0; restored < 2; ++restored) {
        game.Key("L");
        ExpectCounted(3);
    }
    // The cover keeps the strip from drawing while the restored formation stands.
    Draw();
    ExpectCounted(3);
    game.Key("K");
    ExpectCounted(0);
    // The lines drawn before the restoring are no longer there to undo.
    Undo();
    ExpectCounted(0);
    Draw();
    Undo();
    ExpectCounted(0);
}

// Saved where the ground to draw on reached further: some stood on today's ground, the others by the river, behind it,
// beside it, two of them on one spot there, and one on the spot of another that stands on the ground.
TEST_F(Formation, TheLastFormationStandsOnTheGroundWhereSoldiersMayBeDrawn)
{
    Driver& game = Enter();
    const Rect strip = Canvas::ScreenRect(RequireActive("ui_drawline"));
    const std::optional<Vec3> middle = DeployGround::GroundAt(strip.Center());
    ASSERT_TRUE(middle);
    const std::vector<std::pair<const char*, Vec3>> saved = {
        {"A1", *middle},
        {"A1", *middle + Vec3(-1.6f, 0, 0)},
        {"A2", *middle + Vec3(1.6f, 0, 0)},
        {"A1", {0, 0, 7.5f}},
        {"A1", {0.5f, 0, 7.5f}},
        {"A1", {0.5f, 0, 7.5f}},
        {"A2", {0, 0, -25}},
        {"A2", {-30, 0, middle->z}},
        {"A2", *middle},
    };
    const size_t kept = 3;
    GroupSerializeData won;
    won.hostScene = "Scene_grass_plain";
    int population = 0;
    for (const auto& [kind, place] : saved) {
        won.soldierDatas.push_back({kind, Utils::Vector3ToString(place), 10, 100, 1, 1});
        population += FormationManager::WeightOf(kind);
    }
    BattleManager::Instance()._lastFromationData = {1, population, won.ToJson()};
    UIMgr::Find<UI_BattleFormation_New>()->RefreshPopulation();
    game.Tap("UseLast");

    const auto& soldiers = BattleManager::Instance().GroupOf(BattleCamp::PC).soldiers;
    ASSERT_EQ(soldiers.size(), saved.size());
    const Camera& camera = *BattleManager::Instance().BattleMainCamera();
    for (size_t i = 0; i < soldiers.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 place = soldiers[i]->Position();
        const Vec2 seen = camera.WorldToScreenPoint(place);
        EXPECT_TRUE(strip.Contains(seen)) << seen.x << ", " << seen.y;
        if (i < kept) {
            EXPECT_LT(glm::distance(place, saved[i].second), 0.001f);
            continue;
        }
        const float spacing = ConfigManager::Instance().battleConfig.GetSoldierPlaceSpace(soldiers[i]->soldierType);
        for (size_t other = 0; other < soldiers.size(); ++other)
            if (other != i)
                EXPECT_GE(glm::distance(place, soldiers[other]->Position()), spacing - 0.001f) << other;
    }
    // Each moved as little as it could: to the front, the back and the side.
    for (size_t front = 3; front < 6; ++front)
        EXPECT_GT(soldiers[front]->Position().z, middle->z);
    EXPECT_LT(soldiers[6]->Position().z, middle->z);
    EXPECT_LT(soldiers[7]->Position().x, middle->x - 1.6f);
}

// An army of the last epoch 1.6 apart in ranks over the whole field, as a larger ground holds it: foot in front, then
// shooters, then riders, whom a line draws wider apart.
const std::vector<ArmyRank> acrossTheField = {{"D11", 32}, {"D21", 26}, {"D31", 11}};

GroupSerializeData ArmyAcrossTheField()
{
    constexpr int columns = 11;
    constexpr float apart = 1.6f, left = -8, front = 1;
    GroupSerializeData army;
    army.epoch = 4;
    int place = 0;
    for (const auto& [kind, count] : acrossTheField)
        for (int i = 0; i < count; ++i, ++place) {
            const Vec3 at(left + apart * float(place % columns), 0, front - apart * float(place / columns));
            army.soldierDatas.push_back({kind, Utils::Vector3ToString(at), 10, 100, 1, 1});
        }
    return army;
}

// Restored on both shapes of a tall screen, each soldier that stands is on the ground and its kind's spacing from every
// other, and those that found no room are left to draw: the population and what each type may still place count only
// those that stand.
TEST_F(Formation, ALastFormationThatTheGroundCannotHoldPlacesOnlyWhatHasRoomAndLeavesTheRestToDraw)
{
    const GroupSerializeData won = ArmyAcrossTheField();
    const auto spacingOf = [](const BaseSoldier& soldier) {
        return ConfigManager::Instance().battleConfig.GetSoldierPlaceSpace(soldier.soldierType);
    };
    for (const glm::ivec2 size : {glm::ivec2{750, 1334}, glm::ivec2{750, 1667}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        Driver& game = EnterLateEpoch();
        std::vector<int> limits;
        int population = 0;
        for (const ArmyRank& rank : acrossTheField) {
            limits.push_back(Counts().GetRemainPopulation(rank.kind));
            population += rank.count * FormationManager::WeightOf(rank.kind);
        }
        BattleManager::Instance()._lastFromationData = {4, population, won.ToJson()};
        UIMgr::Find<UI_BattleFormation_New>()->RefreshPopulation();
        game.Tap("UseLast");

        const auto& soldiers = BattleManager::Instance().GroupOf(BattleCamp::PC).soldiers;
        ASSERT_FALSE(soldiers.empty());
        EXPECT_LT(soldiers.size(), won.soldierDatas.size());
        const Rect strip = Canvas::ScreenRect(RequireActive("ui_drawline"));
        const Camera& camera = *BattleManager::Instance().BattleMainCamera();
        std::map<std::string, int> standing;
        for (size_t i = 0; i < soldiers.size(); ++i) {
            const BaseSoldier& soldier = *soldiers[i];
            const std::string kind = NameOf(soldier.soldierType);
            ++standing[kind];
            const Vec2 seen = camera.WorldToScreenPoint(soldier.Position());
            EXPECT_TRUE(strip.Contains(seen)) << kind << " " << i << " seen at " << seen.x << ", " << seen.y;
            for (size_t other = i + 1; other < soldiers.size(); ++other) {
                const float spacing = std::max(spacingOf(soldier), spacingOf(*soldiers[other]));
                EXPECT_GE(glm::distance(soldier.Position(), soldiers[other]->Position()), spacing - 0.001f)
                    << kind << " " << i << " and " << NameOf(soldiers[other]->soldierType) << " " << other;
            }
        }
        int taken = 0;
        for (size_t type = 0; type < acrossTheField.size(); ++type) {
            const std::string& kind = acrossTheField[type].kind;
            const int weight = FormationManager::WeightOf(kind);
            taken += standing[kind] * weight;
            EXPECT_EQ(TextOf(fmt::format("remainPopulation_txt[{}]", type)),
                      std::to_string(std::max(0, limits[type] - standing[kind] * weight) / weight))
                << kind;
        }
        EXPECT_EQ(Counts().CurPopulation, taken);
        EXPECT_THAT(TextOf("population_txt"),
                    testing::EndsWith(fmt::format("{}/{}", taken, FormationManager::ArmyLimit())));
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
        driver.reset();
    }
}

// Only the player's own formation is fitted to the ground: another player's stands whole, as it was sent, mirrored.
TEST_F(Formation, AnOpponentsFormationThatOurGroundCouldNotHoldStandsAsSent)
{
    Driver& game = Start([] { PlayerData::Get().epoch = 4; });
    const GroupSerializeData rival = ArmyAcrossTheField();
    BattleManager::Instance().EnterPVP(rival);
    AwaitField(game);
    const auto& soldiers = BattleManager::Instance().GroupOf(BattleCamp::AI).soldiers;
    ASSERT_EQ(soldiers.size(), rival.soldierDatas.size());
    const Vec3 turn = ConfigManager::Instance().battleConfig.PVP_GroupPosition;
    for (size_t i = 0; i < soldiers.size(); ++i) {
        const Vec3 sent = Utils::StringToVector3(rival.soldierDatas[i].soliderPos);
        EXPECT_LT(glm::distance(soldiers[i]->Position(), Vec3(turn.x - sent.x, 0, turn.z - sent.z)), 0.01f) << i;
    }
}

TEST_F(Formation, ALineThatLeavesTooLittleRoomForItsKindSaysSo)
{
    Driver& game = Start([] {
        PlayerData::Get().epoch = 2;
        for (auto& [type, epoch] : MilitaryData::Get().soldierTypeEpochDict)
            epoch = 2;
    });
    EnterBattle(game, "Scouts");
    game.Tap("soldierItem_btn[3]");
    const std::string kind = Counts().CurSelectSoldier();
    const int weight = FormationManager::WeightOf(kind);
    ASSERT_GT(weight, 1) << kind;
    // Room for one more of the kind, and then for less than one.
    FormationManager::Instance().AddPopulation_New("B1", FormationManager::ArmyLimit() - weight - 1);
    Draw();
    EXPECT_EQ(Placed(), 1u);
    EXPECT_EQ(TextOf("UI_Popups"), Word("人口不足"));
    Undo();
    EXPECT_EQ(Placed(), 0u);
}

TEST_F(Formation, ATypeThatIsNotOfferedHasNoCountToChange)
{
    Enter();
    FormationManager& counts = FormationManager::Instance();
    // The first epoch offers no cavalry: the army counts them, their type does not.
    counts.AddPopulation_New("B3", 1);
    EXPECT_EQ(counts.CurPopulation, FormationManager::WeightOf("B3"));
    counts.ReducePopulation_New("B3", 1);
    EXPECT_EQ(counts.CurPopulation, 0);
    EXPECT_EQ(counts.GetRemainPopulation("B3"), 0);
    EXPECT_THAT(driver->log.TakeWarnings(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("不存在当前类型士兵：3"))));
}

TEST_F(Formation, ASecondFingerEndsTheLineWhichCanThenBeUndone)
{
    Driver& game = Enter();
    Draw();
    const size_t first = Placed();
    game.Hold(0, {{150, 880}, {300, 880}});
    const size_t before = Placed();
    ASSERT_GT(before, first);
    game.Hold(1, {{600, 600}});
    game.Hold(0, {{450, 880}, {450, 840}});
    game.Lift(1);
    game.Hold(0, {{150, 840}});
    game.Lift(0);
    EXPECT_EQ(Placed(), before);

    Draw();
    Undo();
    ExpectCounted(before);
    Undo();
    ExpectCounted(first);
    Undo();
    ExpectCounted(0);
}

} // namespace
