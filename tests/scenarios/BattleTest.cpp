/*
 * Plays whole battles through the driven game and checks what they leave behind: camps, diamonds,
 * saved formations, recordings and results. The Battles fixture can start the game beside a
 * prepared camp; a test then begins a fight, waits for a button of its end and returns to the main
 * screen through Leave. Battle state is read straight from singletons, so a read tells of the game
 * that runs at that moment. The last test needs no game and checks a plain calculation.
 */
#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleRecorder.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/military/FormationManager.h"
#include "game/online/WorldBossConfig.h"
#include "game/ui/UIMgr.h"
#include "game/units/BaseSoldier.h"

namespace {

// Strong enough to beat the Scouts in the tests below. Its 8 and 5 soldiers are the 13 that a
// saved formation must bring back after a restart.
const std::vector<ArmyRank> strongArmy{{"A1", 8}, {"A2", 5}};

BattleManager& Battle()
{
    return BattleManager::Instance();
}

GroupSerializeData Rival()
{
    // A valid snapshot, both a rival that can be fought and the sound base to which one bad
    // soldier is added.
    GroupSerializeData rival;
    rival.hostScene = "Scene_grass_plain";
    rival.soldierDatas = {{"A1", "1.5,0,2", 10, 100, 1, 1}, {"A2", "-2,0,-1", 10, 50, 1, 1}};
    return rival;
}

class Battles : public Scenario {
protected:
    Driver& StartAtCamp(int warLevel = 1)
    {
        return Start([warLevel] { PrepareCampBattle(warLevel, "2-3"); });
    }
    static bool CampStands() { return WarData::Get().enemyTransDict.contains("2-3"); }
    void Leave(std::string_view button)
    {
        // The fight runs on while this waits, so the limit of 120 has to cover the rest of the
        // battle.
        driver->WaitFor(button, 120);
        driver->Tap(button);
        AwaitMainScreen(*driver);
    }
};

TEST_F(Battles, ARetreatALossAndAWinEachLeadOnToAnotherBattle)
{
    Driver& game = StartAtCamp();
    const int diamonds = PlayerData::Get().diamond;
    // Outside a battle this must not bar the way out of the next.
    Battle().ExitBattleScene(true, true);

    BeginBattle(game, strongArmy, "Scouts");
    game.Wait(3);
    Leave("backButton");
    EXPECT_TRUE(CampStands());

    // A single A1 loses to the Warband, which brings up the button of a loss.
    BeginBattle(game, {{"A1", 1}}, "Warband");
    EXPECT_EQ(Battle().GetPCHpRatio(), 1);
    Leave("continue_btn_lose");
    EXPECT_TRUE(CampStands());
    EXPECT_EQ(LastFormationSave::Get().formationData.saveEcoph, -1);

    BeginBattle(game, strongArmy, "Scouts");
    Leave("claim_btn1");
    EXPECT_FALSE(CampStands());
    EXPECT_EQ(PlayerData::Get().diamond, diamonds + Config::Get().awardDiamond);

    // The formation must now come from saved data. The last one used was strongArmy, 8 + 5 = 13
    // soldiers, and not the single A1 of the lost battle.
    game.Restart();
    EnterBattle(game, "Ferrymen");
    game.Tap("UseLast");
    game.Tap("beginBattle_btn");
    EXPECT_EQ(Battle().pcTotalSoldiers.size(), 13u);
    EXPECT_EQ(Battle().aiTotalSoldiers.size(), 10u);
}

TEST_F(Battles, DrawnLinesStopAtBothLimitsAndCanBeUndone)
{
    Driver& game = Start();
    EnterBattle(game, "Scouts");
    const FormationManager& formation = FormationManager::Instance();
    // One stroke goes right, 80 down and back left, a path of 670 + 80 + 670 = 1420, long enough
    // to run into a limit before it ends.
    const auto draw = [&](float y) { game.Drag({{40, y}, {710, y}, {710, y + 80}, {40, y + 80}}); };
    game.Tap("beginBattle_btn");
    EXPECT_FALSE(Battle().InBattle);

    draw(720);
    // The first stroke stops because the A1 run out while the army still has room. The second,
    // with another soldier, stops at the army's own limit.
    EXPECT_EQ(formation.GetRemainPopulation("A1"), 0);
    const int spearmen = formation.CurPopulation;
    EXPECT_LT(spearmen, FormationManager::ArmyLimit());
    game.Tap("soldierItem_btn[1]");
    draw(880);
    EXPECT_EQ(formation.CurPopulation, FormationManager::ArmyLimit());

    game.Tap("revert_btn");
    EXPECT_EQ(formation.CurPopulation, spearmen);
    game.Tap("beginBattle_btn");
    // CurPopulation counts weight and not heads, so dividing by the weight of one A1 gives the
    // number of soldiers.
    EXPECT_EQ(std::ssize(Battle().pcTotalSoldiers), spearmen / FormationManager::WeightOf("A1"));
}

TEST_F(Battles, FromTheThirdWarLevelOnlyTheAdvertPays)
{
    Driver& game = StartAtCamp(3);
    const int diamonds = PlayerData::Get().diamond;
    BeginBattle(game, strongArmy, "Scouts");
    // At this war level claim_btn2 leaves without pay, and claim_btn1 needs an advert that it did
    // not need at level 1.
    Leave("claim_btn2");
    EXPECT_EQ(PlayerData::Get().diamond, diamonds);

    BeginBattle(game, strongArmy, "Scouts");
    game.WaitFor("claim_btn1", 120);
    game.Tap("claim_btn1");
    game.WatchAdvert();
    AwaitMainScreen(game);
    EXPECT_EQ(PlayerData::Get().diamond, diamonds + 30);
}

TEST_F(Battles, AWinStandsAgainstBackAndAPendingAdvertHoldsBothClaims)
{
    Driver& game = StartAtCamp(3);
    const int diamonds = PlayerData::Get().diamond;
    BeginBattle(game, strongArmy, "Scouts");
    // The point is taken before the win, because the later taps go to that place on the screen and
    // not to a named button.
    const Vec2 back = PointOf("backButton");
    DefeatOpponent(game);
    for (int tap = 0; tap < 4; ++tap) {
        game.Tap(back);
        game.Wait(0.4);
    }
    EXPECT_EQ(Battle().CurBattleMode, BattleMode::PVE);

    const auto claimsUsable = [] {
        return std::vector{RequireActive("claim_btn1").Get<Button>()->IsInteractable(),
                           RequireActive("claim_btn2").Get<Button>()->IsInteractable()};
    };
    game.WaitFor("claim_btn2", 5);
    game.Tap("claim_btn1");
    game.WaitFor("UI_Advert", 2);
    EXPECT_THAT(claimsUsable(), testing::Each(false));
    game.Wait(4.8);
    game.Tap("UI_Advert/btnClose");
    game.Wait(1);
    EXPECT_THAT(claimsUsable(), testing::Each(true));
    EXPECT_EQ(PlayerData::Get().diamond, diamonds);

    Leave("claim_btn2");
    EXPECT_FALSE(CampStands());
}

TEST_F(Battles, TheTestPanelEndsACampaignBattleAtOnce)
{
    options.developer = true;
    Driver& game = StartAtCamp();
    const int diamonds = PlayerData::Get().diamond;
    // The failure comes first: the win takes the camp away, and the check that it still stands
    // could not hold after that.
    for (const auto& [button, stands] : {std::pair("fail_btn", true), std::pair("win_btn", false)}) {
        BeginBattle(game, {{"A1", 2}}, "Scouts");
        Templates::Instantiate("Prefabs/Developer/UI_BattleTest", &UIMgr::Instance().UIRoot());
        game.Frames(1);
        Leave(button);
        EXPECT_EQ(CampStands(), stands) << button;
        EXPECT_FALSE(Shows("UI_BattleTest"));
    }
    EXPECT_EQ(PlayerData::Get().diamond, diamonds);
}

TEST_F(Battles, AMissingGroupOrAHostileSnapshotStartsNoBattle)
{
    Driver& game = Start();
    Battle().EnterPVE("Nobody", 1, "grass");
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nobody")));

    // Each entry has one fault: a boss as a soldier, a path in the name, a coordinate that is not
    // a number, is huge or is missing, a negative or huge value, or a zero in the last field. As
    // the rest of the Rival is valid, a refusal can come from that soldier alone.
    const SoldierSerializeData hostile[] = {{"WorldBoss1", "0,0,0", 1, 1, 1, 1}, {"../A1", "0,0,0", 1, 1, 1, 1},
                                            {"A1", "nan,0,0", 1, 1, 1, 1},       {"A1", "1e30,0,0", 1, 1, 1, 1},
                                            {"A1", "0,0", 1, 1, 1, 1},           {"A1", "0,0,0", -1, 1, 1, 1},
                                            {"A1", "0,0,0", 1, 1e300, 1, 1},     {"A1", "0,0,0", 1, 1, 1, 0}};
    for (const SoldierSerializeData& soldier : hostile) {
        GroupSerializeData rival = Rival();
        rival.soldierDatas.push_back(soldier);
        Battle().EnterPVP(rival);
        ASSERT_EQ(Battle().CurBattleMode, BattleMode::NOT_IN_BATTLE) << soldier.ToString();
    }
    for (const size_t count : {0, 100000}) {
        GroupSerializeData rival;
        rival.soldierDatas.assign(count, Rival().soldierDatas[0]);
        EXPECT_FALSE(rival.IsFormation()) << count;
    }
    EXPECT_FALSE(GroupSerializeData::FromJson("{\"soldierDatas\": 3"));
    game.Wait(1);
    game.Tap("Bar_Develop");
}

TEST_F(Battles, ARivalStandsMirroredAndTheFightCanBeReplayed)
{
    Driver& game = Start();
    Battle().EnterPVP(Rival());
    AwaitField(game);
    // Saved at x 1.5 and z 2, the soldier stands at x -1.5 and z 14: x changes sign, and z fits 16
    // - 2.
    const Vec3 place = Battle().FindSoldierByGroupIndex(BattleCamp::AI, 0)->Position();
    EXPECT_LT(glm::distance(place, Vec3(-1.5f, 0, 14)), 0.01f);

    PlaceArmy({{"A1", 2}});
    game.Tap("beginBattle_btn");
    BattleRecorder& recorder = BattleRecorder::Instance();
    recorder.BeginSample();
    game.Wait(3);
    const ReplyData record = ReplyData::FromJson(recorder.EndSample().ToJson());
    // Three seconds fit 20 frames a second and one for the start, 3 * 20 + 1 = 61.
    EXPECT_NEAR(record.GetFrameCount(), 61, 1);
    const Vec3 reached = Battle().pcTotalSoldiers[0]->Position();

    game.Key("H");
    EXPECT_EQ(Battle().CurBattleMode, BattleMode::PVP);
    Config::Get().openCheatButton = true;
    game.Key("H");
    // The start has to be awaited first, since the second wait alone would pass before the replay
    // had begun.
    game.WaitUntil([&] { return recorder.IsReplaying(); });
    game.WaitUntil([&] { return !recorder.IsReplaying(); });
    EXPECT_LT(glm::distance(Battle().FindSoldierByGroupIndex(BattleCamp::PC, 0)->Position(), reached), 0.01f);
}

TEST_F(Battles, OneSeedGivesOneOutcome)
{
    const auto fight = [](Driver& game) {
        BeginBattle(game, {{"A1", 10}, {"A1", 4}, {"A2", 6}}, "Warband");
        game.WaitUntil([] { return !Battle().InBattle; }, 180);
        return std::pair(Battle().GetCurPC_GSData()->ToJson(), Battle().GetPCHpRatio());
    };
    const auto first = fight(Start());
    // The second game gets an empty folder of its own, so nothing saved by the first fight can
    // bear on its outcome.
    driver.reset();
    const TempFolder other;
    options.data = other.Path();
    EXPECT_EQ(fight(driver.emplace(options)), first);
    // The driver belongs to the fixture and outlives the folder declared here, so the game is quit
    // while its data folder still exists.
    driver->Quit();
}

TEST(BossResult, CountsTheLevelsThatTheDamagePassed)
{
    WorldBossConfig boss;
    boss.worldBossProperties.resize(2);
    boss.worldBossProperties[0].hp_levels = {100, 100};
    boss.worldBossProperties[1].hp_levels = {300};
    using Steps = std::array<int, 3>;
    // The levels end at 100, 200 and 500 damage: 150 passes one, 250 passes two, and exactly 500
    // counts as all three. mainStep is 2 within the first property and 3 within the second, where
    // it stays at the end. subStep counts the levels passed inside that property, so 250 gives 0
    // and 500 gives 1.
    for (const auto& [damage, steps] :
         {std::pair(0, Steps{2, 0, 0}), {150, {2, 1, 1}}, {250, {3, 0, 2}}, {500, {3, 1, 3}}}) {
        const auto result = BattleManager::ReckonBossResult(boss, float(damage));
        EXPECT_EQ((Steps{result.mainStep, result.subStep, result.totalSteps}), steps) << damage;
    }
}

} // namespace
