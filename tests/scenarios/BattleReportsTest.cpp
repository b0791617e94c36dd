/*
 * Lets the game talk to a local HTTP server and checks what the battle code posts and how it takes
 * the answers. The fixture records each request and replies with a body and status that the test
 * sets beforehand. One test covers the formation sent as an arena battle begins, the other the
 * score of an activity, whose callback must report success only for a good answer. Failures also
 * have to reach the player as a toast.
 */
#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "game/battle/BattleManager.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ArenaData.h"
#include "game/data/PlayerData.h"
#include "support/LoopbackServer.h"

#include <mutex>

namespace {

using testing::ElementsAre;

BattleManager& Battle()
{
    return BattleManager::Instance();
}

// Keeps what the battle core posts, and answers with `answer` and `status`.
class BattleReports : public Scenario {
protected:
    void SetUp() override
    {
        // The routes are in place before the server begins to listen, and its address goes into
        // the options before the game starts.
        for (const char* route : {"/api/arena/user/battleUpload", "/api/activity/submitActivity"})
            server.Post(route, [this](const httplib::Request& request, httplib::Response& response) {
                // The handler runs on a thread of the server while the test reads the same list.
                const std::lock_guard lock(mutex);
                posts.emplace_back(request.path, Value::ParseJson(request.body));
                response.body = answer;
                response.status = status;
            });
        loopback.emplace(server);
        options.server = loopback->Url("/api/");
        Start([] {
            ArenaData::Get().arenaUserId = "rabbit-7";
            PlayerData::Get().userId = "u-9";
        });
    }

    // The keys of the body, in order, and the values as text.
    std::vector<std::pair<std::string, Value>> Posts()
    {
        // Returns a copy, so the test can go through it without holding the lock.
        const std::lock_guard lock(mutex);
        return posts;
    }
    // Keeps the order of the members, which the tests compare along with the names.
    static std::vector<std::string> Keys(const Value& body)
    {
        std::vector<std::string> keys;
        for (const Value& member : body.items)
            keys.push_back(member.key);
        return keys;
    }
    // Also waits for it to go.
    std::string TakeToast()
    {
        // Gives the toast a second to appear; without one the result is empty. The two seconds
        // after it keep the next case from reading an old toast.
        driver->Wait(1);
        const std::string text = Shows("Tip") ? TextOf("Tip") : "";
        driver->Wait(2);
        return text;
    }

    std::mutex mutex;
    std::vector<std::pair<std::string, Value>> posts;
    std::string answer = R"({"code":1,"data":{}})";
    int status = 200;
    httplib::Server server;
    // Declared last and so destroyed first, before the server it was made from and the list that
    // the handler fills.
    std::optional<LoopbackServer> loopback;
};

TEST_F(BattleReports, AnArenaBattleUploadsTheFormationAsItBegins)
{
    BeginBattle(*driver, {{"A1", 3}}, "Scouts");
    driver->Wait(1);
    // An ordinary battle uploads nothing, so the single post counted below belongs to the arena.
    EXPECT_THAT(Posts(), testing::IsEmpty());
    driver->Tap("backButton");
    AwaitMainScreen(*driver);

    GroupSerializeData rival;
    rival.soldierDatas = {{"A1", "1.5,0,2", 10, 100, 1, 1}};
    Battle().EnterPVP(rival);
    AwaitField(*driver);
    PlaceArmy({{"A1", 2}, {"A2", 1}});
    // Not JSON, so the upload counts as failed. The battle must begin all the same, and leave the
    // player a way back.
    answer = "<html>";
    driver->Tap("beginBattle_btn");
    EXPECT_TRUE(Battle().InBattle);
    EXPECT_TRUE(IsPressable("backButton"));
    EXPECT_EQ(TakeToast(), Word("网络请求失败"));

    const auto sent = Posts();
    ASSERT_EQ(sent.size(), 1u);
    const auto& [path, body] = sent[0];
    EXPECT_EQ(path, "/api/arena/user/battleUpload");
    EXPECT_THAT(Keys(body), ElementsAre("arenaPower", "name", "detail", "id"));
    EXPECT_EQ(body.Find("arenaPower")->text, "0");
    EXPECT_EQ(body.Find("name")->text, "BattleManager");
    EXPECT_EQ(body.Find("id")->text, "rabbit-7");
    // The detail is JSON packed into a string, hence the second parse. It lists soldiers one by
    // one, so two A1 and one A2 give 3 entries; the rival's army would give 1.
    const auto formation = GroupSerializeData::FromJson(body.Find("detail")->text);
    ASSERT_TRUE(formation);
    EXPECT_EQ(formation->soldierDatas.size(), 3u);
    EXPECT_TRUE(formation->IsFormation());
}

TEST_F(BattleReports, AScoreIsConfirmedOnlyByTheServersSuccess)
{
    Battle().ActivityId = "42";
    const std::string unreachable = Word("网络请求失败");
    // Success takes a status of 200, a readable body and code 1 together. A refusal with its own
    // message shows that message, while a bad status or an unreadable body shows the general one,
    // even when the body of the 500 reads like a success.
    const struct {
        std::string answer;
        int status;
        bool success;
        std::string toast;
    } cases[] = {
        {R"({"code":1,"data":{"ticket":3}})", 200, true, ""},
        {R"({"code":999,"message":"Closed"})", 200, false, "Closed"},
        {R"({"code":1,"data":{}})", 500, false, unreachable},
        {"garbage", 200, false, unreachable},
        {"", 200, false, unreachable},
    };
    for (const auto& [text, code, success, toast] : cases) {
        SCOPED_TRACE(text);
        answer = text;
        status = code;
        std::vector<bool> heard;
        std::string key;
        Battle().ConfirmActivity({.totalDamage = 1234.5f}, {}, key,
                                 [&](bool confirmed) { heard.push_back(confirmed); });
        driver->WaitUntil([&] { return !heard.empty(); });
        // Also fails if the callback is called twice.
        EXPECT_THAT(heard, ElementsAre(success));
        EXPECT_EQ(TakeToast(), toast);
    }
    const auto sent = Posts();
    // One post for each case: a failed score is not sent again on its own.
    ASSERT_EQ(sent.size(), std::size(cases));
    const auto& [path, body] = sent[0];
    EXPECT_EQ(path, "/api/activity/submitActivity");
    EXPECT_THAT(Keys(body), ElementsAre("activityId", "score", "userId", "key"));
    EXPECT_EQ(body.Find("key")->text.size(), 32u);
    EXPECT_EQ(body.Find("activityId")->text, "42");
    // 1234.5 has an exact value as a float, so no rounding digits can appear in the text.
    EXPECT_EQ(body.Find("score")->text, "1234.5");
    EXPECT_EQ(body.Find("userId")->text, "u-9");

    // With the server gone there is no answer at all, which must still end in one call with false
    // and not in silence.
    loopback.reset();
    std::vector<bool> heard;
    std::string key;
    Battle().ConfirmActivity({.totalDamage = 1}, {}, key, [&](bool confirmed) { heard.push_back(confirmed); });
    driver->WaitUntil([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_EQ(TakeToast(), unreachable);
}

} // namespace
