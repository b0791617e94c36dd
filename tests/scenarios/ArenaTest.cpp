#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "server/GameServer.h"
#include "support/LoopbackServer.h"

#include <atomic>

namespace {

// Players of one arena on the real server, each in a game of their own, on a clock that the test turns.
class ArenaPlay : public Scenario {
protected:
    // The server reads its rules from the game's content, so the first game starts before it.
    Driver& StartFirst()
    {
        Start(ReachTheArena);
        server.emplace(ServerOptions{.database = serverData.Path() / "server.db",
                                     .rules = ServerRules::Load(),
                                     .clock = [this] { return serverNow.load(); },
                                     .utcOffset = 0,
                                     .threads = 2});
        GameSettings::Get().serverUrl = server->Url();
        options.server = server->Url();
        return *driver;
    }
    // A second player on another device.
    Driver& StartAnother(const TempFolder& folder)
    {
        EXPECT_THAT(driver->log.TakeErrors(), testing::IsEmpty());
        driver.reset();
        options.data = folder.Path();
        driver.emplace(options).Prepare(ReachTheArena);
        return *driver;
    }

    static void ReachTheArena() { WarData::Get().curWarLevel = Config::Get().unlockArenaCondition; }
    void OpenArena()
    {
        driver->WaitFor("Bar_World");
        driver->Tap("Bar_World");
        driver->WaitFor("btnArena");
        driver->Wait(1);
        driver->Tap("btnArena");
    }
    void EnterName(const std::string& name)
    {
        driver->WaitFor("UI_Name/tvName");
        driver->Tap("UI_Name/tvName");
        driver->Type(name);
        driver->Tap("UI_Name/btnConfirm");
    }
    // The rows of the ranking, once it is in.
    std::vector<Node*> AwaitRanking()
    {
        driver->WaitUntil([] { return !FindAll("RankGroup/Name").empty(); });
        return FindAll("RankGroup/Name");
    }
    // The row of that name in the ranking, as a target.
    std::string RowOf(const std::string& name)
    {
        const std::vector<Node*> rows = AwaitRanking();
        for (size_t i = 0; i < rows.size(); ++i)
            if (TextOf("RankGroup/Name[" + std::to_string(i) + "]") == name)
                return "RankGroup/ArenaRankItemNoButton[" + std::to_string(i) + "]";
        ADD_FAILURE() << name << " is not ranked";
        return "RankGroup";
    }
    // Fights from the battle's formation panel and wins, and collects what the result shows.
    void WinTheBattle(const std::vector<ArmyRank>& army)
    {
        AwaitField(*driver);
        PlaceArmy(army);
        driver->Tap("beginBattle_btn");
        DefeatOpponent(*driver);
        CollectTheWin();
    }
    void CollectTheWin()
    {
        driver->WaitUntil([] { return IsPressable("UI_ArenaResult/back_btn_win"); }, 60);
        driver->Wait(1);
        driver->Tap("UI_ArenaResult/back_btn_win");
        driver->WaitFor("UI_Arena/quit_btn", 60);
        AwaitRanking();
    }
    std::string Toast()
    {
        driver->WaitUntil([] { return Shows("Tip"); }, 20);
        return TextOf("Tip");
    }

    void TearDown() override
    {
        if (HasFailure() && driver) {
            std::cerr << "top: " << TopPanel() << "\n";
            for (const auto& w : driver->log.TakeWarnings()) std::cerr << "W " << w << "\n";
        }
        Scenario::TearDown();
    }
    TempFolder serverData;
    std::atomic<int64_t> serverNow = 1'800'000'000;
    std::optional<GameServer> server;
};

const std::vector<ArmyRank> army = {{"C11", 6}, {"C12", 4}};

TEST_F(ArenaPlay, ANewPlayerRegistersFightsWinsAndRisesAndASecondMeetsTheFirstsArmy)
{
    Driver& game = StartFirst();
    OpenArena();
    game.Tap("UI_Name/btnConfirm");
    EXPECT_EQ(Toast(), Word("昵称不能为空"));
    EnterName("Hopper");
    const size_t arenaSize = AwaitRanking().size();
    EXPECT_GT(arenaSize, 10u);
    EXPECT_FALSE(Shows("UI_Name"));
    const ArenaData& arena = ArenaData::Get();
    EXPECT_EQ(arena.arenaUserName, "Hopper");
    EXPECT_FALSE(arena.arenaUserId.empty());
    const int tickets = std::stoi(TextOf("UI_Arena/tvTicket"));
    const int rank = std::stoi(TextOf(RowOf("Hopper") + "/Rank"));
    const int score = std::stoi(TextOf("UI_Arena/RankItem/Score"));
    EXPECT_FALSE(Shows("UI_Arena/RankItem/btnBattle"));

    game.Tap("BtnChallenge");
    game.WaitFor("UI_ArenaChallenge/scroll");
    const std::vector<Node*> rivals = FindAll("UI_ArenaChallenge/btnBattle");
    ASSERT_FALSE(rivals.empty());
    EXPECT_LE(rivals.size(), 7u);
    game.Tap(PathOf(*rivals.front()));
    WinTheBattle(army);

    EXPECT_EQ(std::stoi(TextOf("UI_Arena/tvTicket")), tickets - 1);
    EXPECT_GT(std::stoi(TextOf("UI_Arena/RankItem/Score")), score);
    EXPECT_LT(std::stoi(TextOf(RowOf("Hopper") + "/Rank")), rank);
    EXPECT_EQ(arena.curEnemyId, "");

    // The battle uploaded the army that won it, and another player fights that army.
    TempFolder secondDevice;
    StartAnother(secondDevice);
    OpenArena();
    EnterName("Bunny");
    EXPECT_EQ(AwaitRanking().size(), arenaSize + 1);
    driver->Reveal(RowOf("Hopper") + "/btnBattle");
    driver->Tap(RowOf("Hopper") + "/btnBattle");
    AwaitField(*driver);
    const GroupSerializeData& rival = BattleManager::Instance().CurPVPEnemyData;
    EXPECT_EQ(rival.soldierDatas.size(), 10u);
    EXPECT_EQ(rival.soldierDatas.front().soliderID, "C11");
}

} // namespace
