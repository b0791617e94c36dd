#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/ui/UIMgr.h"
#include "server/GameServer.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <future>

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
        if (driver) {
            EXPECT_THAT(driver->log.TakeErrors(), testing::IsEmpty());
            driver.reset();
        }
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
    EXPECT_LE(std::stoi(TextOf(RowOf("Hopper") + "/Rank")), rank);
    EXPECT_EQ(arena.curEnemyId, "");

    // The history lists the battle once, however quickly it is refreshed.
    game.Tap("BtnNotes");
    game.WaitFor("UI_ArenaChallenge/Name");
    game.Tap("btnRefresh");
    game.Tap("btnRefresh");
    game.Wait(2);
    EXPECT_EQ(FindAll("UI_ArenaChallenge/Name").size(), 1u);
    EXPECT_FALSE(Shows("UI_ArenaChallenge/btnBattle"));
    game.Tap("UI_ArenaChallenge/btnClose");

    // The battle uploaded the army that won it, and another player fights that army.
    TempFolder secondDevice;
    StartAnother(secondDevice);
    // A name brought from the world boss that the arena refuses does not lock the arena.
    PlayerData::Get().userName = "Hopper";
    OpenArena();
    EXPECT_EQ(Toast(), Word("昵称已存在"));
    EnterName("Bunny");
    EXPECT_EQ(AwaitRanking().size(), arenaSize + 1);
    driver->Reveal(RowOf("Hopper") + "/btnBattle");
    driver->Tap(RowOf("Hopper") + "/btnBattle");
    AwaitField(*driver);
    const GroupSerializeData& rival = BattleManager::Instance().CurPVPEnemyData;
    EXPECT_EQ(rival.soldierDatas.size(), 10u);
    EXPECT_EQ(rival.soldierDatas.front().soliderID, "C11");
}

TEST_F(ArenaPlay, ASeasonsRewardIsClaimedOnceAndTheStoreDeliversWhatTheServerCharged)
{
    Driver& game = StartFirst();
    OpenArena();
    EnterName("Hopper");
    AwaitRanking();
    // Winning at the top of the arena.
    for (int wins = 0; wins < 3; ++wins) {
        game.Tap("BtnChallenge");
        game.WaitFor("UI_ArenaChallenge/btnBattle");
        game.Tap("UI_ArenaChallenge/btnBattle[0]");
        WinTheBattle(army);
    }
    const int rank = std::stoi(TextOf(RowOf("Hopper") + "/Rank"));
    ASSERT_LE(rank, 20);
    const int reward = ServerRules::Load().RankReward(rank);

    game.Tap("quit_btn");
    serverNow += 8 * 86400;
    OpenArena();
    game.WaitFor("UI_ArenaReward/btnPullDown");
    EXPECT_FALSE(Shows("UI_ArenaReward/btnClose"));
    EXPECT_EQ(TextOf("UI_ArenaReward/tvRank"), std::to_string(rank));
    EXPECT_EQ(TextOf("UI_ArenaReward/tvReward"), "+" + std::to_string(reward));
    const int before = std::stoi(TextOf("UI_ArenaReward/pointObject"));
    game.Tap("btnPullDown");
    game.WaitUntil([] { return !Shows("UI_ArenaReward"); }, 10);

    // Claimed once: the next visit finds nothing pending and the points held.
    game.Tap("quit_btn");
    OpenArena();
    AwaitRanking();
    game.Wait(2);
    EXPECT_FALSE(Shows("UI_ArenaReward"));
    game.Tap("BtnStore");
    game.WaitFor("UI_ArenaStore/btnBuy");
    EXPECT_EQ(std::stoi(TextOf("UI_ArenaStore/tvPoint")), before + reward);

    // A price above the local points takes them all and the rest from the server, even if the store closes at once.
    ArenaData::Get().CompetitivePoints = 30;
    game.Tap("UI_ArenaStore/btnClose");
    game.Tap("BtnStore");
    game.WaitFor("UI_ArenaStore/btnBuy");
    const int giantPoints = CardData::Get().giantPoint;
    game.Tap("UI_ArenaStore/btnBuy[0]");
    UIMgr::Instance().CloseUI("UI_ArenaStore", false);
    game.Wait(3);
    EXPECT_EQ(CardData::Get().giantPoint, giantPoints + 10);
    EXPECT_EQ(ArenaData::Get().CompetitivePoints, 0);
    game.Tap("BtnStore");
    game.WaitFor("UI_ArenaStore/btnBuy");
    EXPECT_EQ(std::stoi(TextOf("UI_ArenaStore/tvPoint")), before + reward + 30 - 100);
}

TEST_F(ArenaPlay, AnAdvertGrantsATicketUntilTheServersLimit)
{
    Driver& game = StartFirst();
    OpenArena();
    EnterName("Hopper");
    AwaitRanking();
    const int tickets = std::stoi(TextOf("UI_Arena/tvTicket"));
    const int limit = ServerRules::Load().arena.advertTickets;
    for (int watched = 0; watched < limit; ++watched) {
        game.Tap("btnTicketAdd");
        EXPECT_EQ(TextOf("adCountText"), std::to_string(limit - watched) + "/" + std::to_string(limit));
        game.Tap("BtnAD");
        game.WatchAdvert();
        game.WaitUntil([] { return !Shows("UI_ArenaTicket"); });
        EXPECT_EQ(std::stoi(TextOf("UI_Arena/tvTicket")), tickets + watched + 1);
    }
    game.Tap("btnTicketAdd");
    EXPECT_EQ(TextOf("adCountText"), "0/" + std::to_string(limit));
    EXPECT_FALSE(IsPressable("BtnAD"));
    game.Tap("UI_ArenaTicket/btnClose");
}

// A server that is down, says nothing or answers garbage: the player is told, and can always leave.
TEST_F(ArenaPlay, WithoutAServerThePlayerIsToldAndKeepsControl)
{
    httplib::Server faulty;
    faulty.Post("/api/garbage/arena/user/register",
                [](auto&, httplib::Response& response) { response.body = "<html>"; });
    faulty.Post("/api/empty/arena/user/register",
                [](auto&, httplib::Response& response) { response.body = R"({"code":1})"; });
    std::promise<void> ending;
    std::shared_future<void> over = ending.get_future();
    faulty.Post("/api/silent/arena/user/register", [over](auto&, auto&) { over.wait(); });
    std::optional<LoopbackServer> loopback(faulty);
    // The silent handler lets go however the test ends, or the server could never stop.
    const std::shared_ptr<void> release(nullptr, [&ending](void*) {
        try {
            ending.set_value();
        } catch (const std::future_error&) {
        }
    });

    const std::string addresses[] = {"http://127.0.0.1:9/api/", loopback->Url("/api/garbage/"),
                                     loopback->Url("/api/empty/"), loopback->Url("/api/silent/")};
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        options.server = address;
        TempFolder device;
        StartAnother(device);
        OpenArena();
        EnterName("Hopper");
        // The name can be sent again once the request has failed, which a silent server makes wait for its time-out.
        driver->WaitUntil([] { return IsPressable("UI_Name/btnConfirm"); }, 60);
        EXPECT_EQ(Toast(), Word("网络请求失败"));
        driver->Tap("UI_Name/btnClose");
        driver->WaitUntil([] { return !Shows("UI_Arena"); });
        EXPECT_TRUE(IsPressable("btnArena"));
        EXPECT_EQ(ArenaData::Get().arenaUserId, "");
    }
    // With an account, a failed login leaves the panel empty, and its way back works.
    options.server = addresses[0];
    TempFolder device;
    StartAnother(device);
    ArenaData::Get().arenaUserId = "0123456789abcdef0123456789abcdef";
    OpenArena();
    EXPECT_EQ(Toast(), Word("网络请求失败"));
    EXPECT_TRUE(FindAll("RankGroup/Name").empty());
    driver->Tap("quit_btn");
    driver->WaitUntil([] { return !Shows("UI_Arena"); });
}

} // namespace
