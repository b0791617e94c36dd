#include "driver/Guides.h"
#include "driver/Scenario.h"
#include "engine/ui/InputField.h"
#include "game/battle/BattleManager.h"
#include "game/core/EnumExtension.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/UI_Guide10.h"
#include "game/online/panels/UI_Name.h"
#include "game/ui/UIMgr.h"
#include "server/GameServer.h"
#include "support/LoopbackServer.h"

#include <list>

namespace {

// An arena that takes every name, and then refuses its ranking or answers one that holds only the player.
class RankinglessArena {
public:
    explicit RankinglessArena(bool refused)
    {
        http.Post("/api/arena/user/register", [](auto&, httplib::Response& response) {
            Answer(response, 1,
                   R"({"id":"0123456789abcdef0123456789abcdef","name":"Bunny","arenaId":"arena:7","arenaTicket":3,)"
                   R"("arenaRemainTime":90060,"count":0,"totalCount":3})");
        });
        http.Post("/api/arena/user/rankingList", [refused](auto&, httplib::Response& response) {
            if (refused)
                return Answer(response, 605, "null");
            Answer(
                response, 1,
                R"({"rankList":[],"player":{"arenaRank":1,"id":"0123456789abcdef0123456789abcdef","name":"Bunny"}})");
        });
        http.Post("/api/.*", [](auto&, httplib::Response& response) { Answer(response, 1, "null"); });
        loopback.emplace(http);
    }
    std::string Url() const { return loopback->Url("/api/"); }

private:
    static void Answer(httplib::Response& response, int code, const std::string& data)
    {
        response.set_content(R"({"code":)" + std::to_string(code) + R"(,"message":"","data":)" + data + "}",
                             "application/json");
    }

    httplib::Server http;
    std::optional<LoopbackServer> loopback;
};

// A player whose war has just opened the arena, with the tutorial on and the arena's guide due, on the game's own
// server. The player taps only where the guide points.
class ArenaGuide : public Scenario {
protected:
    ArenaGuide() { std::erase(options.overrides, "useGuide=false"); }

    // On a device of its own, when a folder is given.
    Driver& StartAtTheGuide(const std::string& savedName = "", const TempFolder* device = nullptr)
    {
        if (driver) {
            EXPECT_THAT(driver->log.TakeErrors(), testing::IsEmpty());
            driver.reset();
        }
        options.data = (device ? *device : data).Path();
        driver.emplace(options).Prepare([savedName] {
            WarData::Get().curWarLevel = Config::Get().unlockArenaCondition;
            GuideData& guides = GuideData::Get();
            guides.guideIndex = int(GuideType::Guide10);
            guides.conditionList.push_back("PassLevel5");
            GuideManager::Instance().CurGuideType = GuideType::Guide10;
            PlayerData::Get().userName = savedName;
        });
        // The server reads its rules from the game's content, so the first game starts before it.
        if (!server && options.server.empty()) {
            server.emplace(ServerOptions{.database = serverData.Path() / "server.db",
                                         .rules = ServerRules::Load(),
                                         .clock = [] { return int64_t(1'800'000'000); },
                                         .utcOffset = 0,
                                         .threads = 2});
            GameSettings::Get().serverUrl = options.server = server->Url();
        }
        return *driver;
    }

    static std::string Guide()
    {
        const GuidePanel* guide = OpenGuide();
        return guide ? guide->Identity() : "";
    }
    static bool Finished()
    {
        return !OpenGuide() && GuideManager::Instance().CurGuideType == GuideType::Max &&
               !GuideManager::Instance().InGuide;
    }
    // Follows the guide from the ranking to its end, and answers what took each press.
    static std::vector<std::string> FollowToTheEnd(Driver& game)
    {
        std::vector<std::string> pressed;
        while (OpenGuide() && pressed.size() < 12) {
            pressed.push_back(FollowGuide(game, 60));
            // Asked for a name, the player gives one.
            if (pressed.back().ends_with("tvName")) {
                game.Type("Clover" + std::to_string(pressed.size()) + ArenaData::Get().arenaUserName);
                // The guide's copy takes the press, over a name panel that the arena opened after the guide.
                EXPECT_THAT(game.Tap("UI_Guide10/btnConfirm"), testing::HasSubstr("UI_Guide10"));
            }
            game.Frames(2);
        }
        return pressed;
    }

    TempFolder serverData;
    std::optional<GameServer> server;
};

TEST_F(ArenaGuide, ANewPlayerNamesHerselfAndIsLedThroughTheRankingAndTheStoreOutOfTheArena)
{
    Driver& game = StartAtTheGuide();
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide10");
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("Bar_World"));
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("btnArena"));
    // The ring is on the name, and the guide's own OK lies over the panel's, which cannot be closed.
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("tvName"));
    EXPECT_FALSE(Shows("UI_Name/btnClose"));
    game.Tap("UI_Guide10/btnConfirm");
    game.WaitUntil([] { return Shows("Tip"); }, 10);
    EXPECT_EQ(TextOf("Tip"), Word("请输入昵称"));
    EXPECT_EQ(ArenaData::Get().arenaUserId, "");
    // A name that the server would refuse is refused at once, for the server's reason.
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("tvName"));
    game.Type("Clover");
    game.Tap("UI_Guide10/btnConfirm");
    const std::string reserved = Word(EnumExtension::ToDescription(ErrorCode::NameReserved));
    game.WaitUntil([&] { return Shows("Tip") && TextOf("Tip") == reserved; }, 10);
    EXPECT_EQ(ArenaData::Get().arenaUserId, "");
    // So are blanks that the game's own trimming kept before, the no-break space among them.
    UIMgr::Find<UI_Name>()->tvName->SetText("\u00a0\u3000");
    game.Tap("UI_Guide10/btnConfirm");
    game.WaitUntil([] { return Shows("Tip") && TextOf("Tip") == Word("请输入昵称"); }, 10);
    EXPECT_EQ(ArenaData::Get().arenaUserId, "");
    UIMgr::Find<UI_Name>()->tvName->SetText("");
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("tvName"));
    game.Type("Hopper");
    game.Tap("UI_Guide10/btnConfirm");

    // The ranking: a press leads on to the store and starts no battle.
    EXPECT_THAT(FollowGuide(game, 60), testing::HasSubstr("UI_Guide10"));
    EXPECT_EQ(ArenaData::Get().arenaUserName, "Hopper");
    EXPECT_FALSE(ArenaData::Get().arenaUserId.empty());
    EXPECT_FALSE(Shows("UI_Name"));
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("BtnStore"));
    EXPECT_TRUE(Shows("UI_ArenaStore"));
    // The store's first item is read, then the store closed and the arena left.
    FollowGuide(game);
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("btnClose"));
    game.WaitUntil([] { return !Shows("UI_ArenaStore"); }, 5);
    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("quit_btn"));
    game.WaitUntil(Finished);
    EXPECT_EQ(ArenaData::Get().curEnemyId, "");
    game.WaitUntil([] { return !Shows("UI_Arena"); }, 5);
    EXPECT_TRUE(Shows("btnArena"));
}

// Stopped at any step, the guide starts again at the next launch and, with the name now saved, takes the way of a
// player with an account. A name saved at the world boss is taken as it stands; when the server already holds it
// from a login whose answer was lost, the guide asks for another.
TEST_F(ArenaGuide, StoppedAtAnyStepTheGuideStartsAgainAndEnds)
{
    struct Case {
        int presses;
        bool kill;
    };
    std::list<TempFolder> devices;
    for (const Case stop : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}, Case{5, true},
                            Case{6, false}}) {
        SCOPED_TRACE(testing::Message() << stop.presses << (stop.kill ? " presses, killed" : " presses, quit"));
        // Each device's player has a name of her own on the one server.
        Driver& game = StartAtTheGuide("Bunny" + std::to_string(devices.size()), &devices.emplace_back());
        for (int press = 0; press < stop.presses; ++press)
            FollowGuide(game, 60);
        stop.kill ? game.Kill() : game.Quit();
        game.Restart();
        game.WaitUntil(GuideAsks, 60);
        EXPECT_EQ(Guide(), "UI_Guide10");
        const std::vector<std::string> pressed = FollowToTheEnd(game);
        ASSERT_FALSE(pressed.empty());
        EXPECT_THAT(pressed.back(), testing::HasSubstr("quit_btn")) << testing::PrintToString(pressed);
        EXPECT_TRUE(Finished());
        EXPECT_FALSE(ArenaData::Get().arenaUserId.empty());
    }
}

// With no server the ranking never comes: the guide gives up and leaves the arena to the player.
TEST_F(ArenaGuide, WithoutAServerTheGuideEndsAndTheArenaCanBeLeft)
{
    options.server = "http://127.0.0.1:9/api/";
    {
        SCOPED_TRACE("a saved name");
        Driver& game = StartAtTheGuide("Bunny");
        FollowGuide(game);
        FollowGuide(game);
        game.WaitUntil(Finished, 60);
        game.Tap("UI_Arena/quit_btn");
        game.WaitUntil([] { return !Shows("UI_Arena"); });
    }
    {
        SCOPED_TRACE("a new name");
        const TempFolder device;
        Driver& game = StartAtTheGuide("", &device);
        FollowGuide(game);
        FollowGuide(game);
        FollowGuide(game);
        game.Type("Hopper");
        game.Tap("UI_Guide10/btnConfirm");
        // Refused, the name may be tried again or given up.
        game.WaitUntil([] { return Shows("UI_Name/btnClose"); }, 60);
        EXPECT_TRUE(Shows("UI_Guide10/btnConfirm"));
        game.Tap("UI_Name/btnClose");
        game.WaitUntil(Finished);
        game.WaitUntil([] { return !Shows("UI_Arena"); });
        EXPECT_TRUE(IsPressable("btnArena"));
    }
}

// Logged in, the guide waits for a ranking row: a refused ranking ends it at once, one without rows once it has had its
// time. Either way the arena is the player's to leave.
TEST_F(ArenaGuide, AfterALoginTheGuideEndsWhenTheRankingIsRefusedOrShowsNobody)
{
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "nobody");
        const RankinglessArena arena(refused);
        options.server = arena.Url();
        const TempFolder device;
        Driver& game = StartAtTheGuide("Bunny", &device);
        FollowGuide(game);
        FollowGuide(game);
        game.WaitUntil([] { return !ArenaData::Get().arenaUserId.empty(); }, 20);
        if (!refused) {
            game.WaitUntil([] { return Shows("UI_Arena/RankItem"); }, 20);
            game.Wait(UI_Guide10::rankingSeconds - 5);
            EXPECT_EQ(Guide(), "UI_Guide10");
            EXPECT_FALSE(GuideAsks());
        }
        game.WaitUntil(Finished, refused ? 20 : 10);
        game.Tap("UI_Arena/quit_btn");
        game.WaitUntil([] { return !Shows("UI_Arena"); });
        EXPECT_TRUE(IsPressable("btnArena"));
        EXPECT_THAT(driver->log.TakeErrors(), testing::IsEmpty());
        driver.reset();
    }
}

} // namespace
