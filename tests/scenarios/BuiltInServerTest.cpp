/*
 * Runs the game on the server that it starts for itself and checks that server from both sides,
 * through the game's screens and through direct HTTP requests. Ask takes the address from
 * Http::BaseUrl, and the first call of that is what starts the server and creates its database in
 * the game's data folder. The tests cover what lasts over a restart, which clock the server
 * follows, a redeem code and the upload of a formation.
 */
#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "engine/base/JsonMap.h"
#include "engine/base/Service.h"
#include "game/battle/BattleManager.h"
#include "game/core/Http.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ArenaData.h"
#include "game/data/PlayerData.h"
#include "server/GameServer.h"

#include <httplib.h>

namespace {

// The game without a server address, on the server that it starts itself.
class BuiltInServer : public Scenario {
protected:
    std::filesystem::path Database() const { return data.Path() / "server" / "server.db"; }

    // Asks the game's server, as another program would.
    Value Ask(std::string_view path, const JsonMap& body)
    {
        const std::string base = Http::BaseUrl();
        // Cuts the URL by hand. The port's colon is the last one, as the first follows the scheme,
        // and stoi stops at the slash, so a tail of 5000/api/ reads as 5000.
        const size_t host = base.find("//") + 2, port = base.rfind(':');
        httplib::Client client(base.substr(host, port - host), std::stoi(base.substr(port + 1)));
        const auto answer = client.Post("/api/" + std::string(path), ToJson(body), "application/json");
        // A failed request is noted here and gives an empty Value. A fatal check cannot be used in
        // a function that returns a value.
        EXPECT_TRUE(answer);
        return answer ? Value::ParseJson(answer->body) : Value{};
    }
    void Press(std::string_view target)
    {
        driver->Tap(target);
        driver->Wait(0.4);
    }
};

TEST_F(BuiltInServer, StartsOnLoopbackAtTheFirstRequestAndIsNeverSaved)
{
    Driver& game = Start();
    // Must come before the first BaseUrl call, which creates the file.
    EXPECT_FALSE(std::filesystem::exists(Database()));
    EXPECT_THAT(Http::BaseUrl(), testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/api/"));
    EXPECT_TRUE(std::filesystem::exists(Database()));
    const Value registered = Ask("arena/user/register", {{"id", ""}, {"name", "Ann"}, {"level", 1}});
    EXPECT_EQ(registered.Find("code")->text, "1");
    game.Restart();
    EXPECT_EQ(PlayerData::Get().requestUrl, "");
    // The name is refused as taken, so the registration outlived the restart even though the
    // address was not saved.
    EXPECT_EQ(Ask("arena/user/register", {{"id", ""}, {"name", "Ann"}}).Find("code")->text, "604");
}

// The server's periods follow the game's clock, not the system's: the boss fights on the game's weekend.
TEST_F(BuiltInServer, KeepsTheGamesTime)
{
    constexpr int64_t hour = 3600;
    const auto boss = [this] { return Ask("activity/aliveActivity", {}).Find("data")->items.at(0); };
    options.now = "2027-01-09T10:00:00";
    Driver& game = Start();
    const Value saturday = boss();
    EXPECT_EQ(saturday.Find("opening")->text, "true");
    // Battles until Monday at the day's turn, 5:00.
    EXPECT_NEAR(std::stod(saturday.Find("expireTime")->text), 43 * hour, 60);
    // Three days on it is Tuesday 10:00. The boss opens on Saturday at 5:00, which is 14 + 3 * 24
    // + 5 = 91 hours away. The 43 above are 14 + 24 + 5.
    game.Away(3 * 24 * hour);
    const Value tuesday = boss();
    EXPECT_EQ(tuesday.Find("opening")->text, "false");
    EXPECT_NEAR(std::stod(tuesday.Find("openExpireTime")->text), 91 * hour, 60);
}

TEST_F(BuiltInServer, ARedeemCodePaysOnce)
{
    {
        const ServiceScope scope;
        // The service is a temporary that ends with this statement, so it has let go of the
        // database before the game starts its own server on it.
        GameService(
            Database(), ServerRules::Load(), [] { return int64_t(std::time(nullptr)); }, 0)
            .AddRedeemCode({.code = "CARROTS",
                            .packageName = "Carrots",
                            .tools = {{.key = "diamonds", .count = 70}},
                            .startedAt = 0,
                            .expiredAt = std::numeric_limits<int>::max()});
    }
    Driver& game = Start();
    Press("headicon_btn");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press("btnRedeem");
        Press("evRedeemCode");
        game.Type("CARROTS");
        Press("btnConfirm");
        // Waits for either outcome, so a wrong one fails at the next step and not by running out
        // of time.
        game.WaitUntil([&] { return Shows("btnGet") || Shows("Tip"); });
        if (attempt == 0) {
            Press("btnGet");
            game.Wait(3);
        } else {
            EXPECT_THAT(TextOf("Tip"), testing::HasSubstr("already been used"));
            game.Wait(3);
            Press("UI_Redeem/btnClose");
        }
    }
    // A new game starts with no diamonds, so 70 means one payment; two would give 140.
    EXPECT_EQ(PlayerData::Get().diamond, 70);
}

TEST_F(BuiltInServer, TheBattleCoreUploadsTheArenaFormation)
{
    Driver& game = Start();
    const Value registered = Ask("arena/user/register", {{"id", ""}, {"name", "Ann"}, {"level", 1}});
    const std::string id = registered.Find("data")->Find("id")->text;
    const std::string arena = registered.Find("data")->Find("arenaId")->text;
    // Makes the game act as the user just registered, so the formation is stored under an id that
    // the test can ask for.
    ArenaData::Get().arenaUserId = id;

    GroupSerializeData rival;
    rival.soldierDatas = {{"A1", "1.5,0,2", 10, 100, 1, 1}};
    BattleManager::Instance().EnterPVP(rival);
    AwaitField(game);
    PlaceArmy({{"A1", 2}, {"A2", 1}});
    game.Tap("beginBattle_btn");
    game.Wait(1);
    EXPECT_FALSE(Shows("Tip"));

    const Value ranking = Ask("arena/user/rankingList", {{"arenaId", arena}, {"id", id}});
    // The formation is JSON kept as text inside the answer, so it is parsed a second time. Its 3
    // soldiers are the 2 A1 and 1 A2 placed above.
    const auto formation = GroupSerializeData::FromJson(ranking.Find("data")->Find("player")->Find("detail")->text);
    ASSERT_TRUE(formation);
    EXPECT_EQ(formation->soldierDatas.size(), 3u);
    EXPECT_TRUE(formation->IsFormation());
}

} // namespace
