/*
 * Sends requests from a panel of the running game to a web server on the same machine, and checks
 * the address, headers, parsed answer, toast and touch veil of each. SetUp registers the routes,
 * starts the game against them and opens a message panel, which serves both as the host of the
 * requests and as the probe for whether the screen can be touched. Tests of "echo" post the very
 * answer that they want back, so that each failure can be spelled out where it is checked.
 */
#include "driver/Scenario.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/WordTable.h"
#include "game/data/PlayerData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_Message.h"
#include "game/ui/panels/UI_RewardPanel.h"
#include "protocol/PageResult.h"
#include "support/LoopbackServer.h"

#include <future>

namespace {

using testing::ElementsAre;
using Page = PageResult<std::vector<std::string>>;

// Below "/api/" and "/second/", "echo" answers the text that was posted as "answer", or as "second" on the second.
class ServerClient : public Scenario {
protected:
    void SetUp() override
    {
        // The first group of the pattern tells which server was asked. The posted body must hold
        // the field for that server, since the handler reads it unchecked. The handlers run on the
        // server's threads, hence the atomic counter.
        server.Post("/(api|second)/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++echoes;
            const Value body = Value::ParseJson(request.body);
            const Value* answer = body.Find(request.matches[1] == "api" ? "answer" : "second");
            response.body = answer->text;
            if (const Value* status = body.Find("status"))
                response.status = std::stoi(status->text);
        });
        const auto mirror = [](const httplib::Request& request, httplib::Response& response) {
            ResponseBody<std::vector<std::string>> answer(ResponseStatus::success);
            answer.data = {request.target, request.body, request.get_header_value("Content-Type"),
                           request.get_header_value("platform"), request.get_header_value("appVersion")};
            response.body = ToJson(answer);
        };
        server.Get("/api/mirror", mirror).Post("/api/mirror", mirror);
        server.Get("/api/poor", [](auto&, httplib::Response& response) { response.body = R"({"code":616})"; });
        server.Post("/api/silent", [this](auto&, auto&) { testOver.wait(); });
        loopback.emplace(server);

        options.server = loopback->Url("/api/");
        Start();
        UI_Message::Show("", nullptr);
        host = UIMgr::Find<UI_Message>();
    }
    // Releases a "silent" handler that is still waiting on testOver. This has to happen in the
    // destructor's body, which runs before the members go: loopback is destroyed ahead of server,
    // and both while the promise is still alive.
    ~ServerClient() override { ending.set_value(); }

    template <class T = Page>
    ResponseBody<T> Post(const std::string& url, const JsonMap& body, bool showTips = true)
    {
        // Answers are gathered in a list and five more frames pass after the first, so that a
        // callback that fires twice is caught. The veil must be down as soon as DoPost returns,
        // even when no address is known.
        std::vector<ResponseBody<T>> answers;
        host->DoPost<T>(
            url, body, [&](const ResponseBody<T>& answer) { answers.push_back(answer); }, showTips, true);
        EXPECT_FALSE(CanTouch());
        driver->WaitUntil([&] { return !answers.empty(); });
        driver->Frames(5);
        EXPECT_EQ(answers.size(), 1u);
        return answers.front();
    }
    template <class T>
    ResponseBody<T> Get(const std::string& url, const JsonMap& query)
    {
        std::optional<ResponseBody<T>> received;
        host->DoGet<T>(url, query, [&](const ResponseBody<T>& answer) { received = answer; });
        driver->WaitUntil([&] { return received.has_value(); });
        return *received;
    }

    static bool CanTouch() { return IsPressable("UI_Message/btnConfirm"); }
    // Also waits for it to go.
    std::string TakeToast()
    {
        // A toast needs a moment to appear and two more seconds to leave, so each call moves the
        // game on by three seconds. Without a toast the result is empty.
        driver->Wait(1);
        const std::string text = Shows("Tip") ? TextOf("Tip") : "";
        driver->Wait(2);
        return text;
    }

    std::promise<void> ending;
    std::shared_future<void> testOver = ending.get_future();
    std::atomic<int> echoes = 0;
    httplib::Server server;
    std::optional<LoopbackServer> loopback;
    Ref<UI_Message> host;
};

TEST_F(ServerClient, AddressesComeFromTheRecordThenTheSettingsThenTheBuiltInServer)
{
    GameSettings::Get().serverUrl = "https://one.test/api/";
    EXPECT_EQ(Http::CleanUrl("arena/user"), "https://one.test/api/arena/user");
    EXPECT_EQ(Http::CleanUrl("/arena/user"), "https://one.test/api/arena/user");
    EXPECT_EQ(Http::CleanUrl("https://one.test/api/a"), "https://one.test/api/a");
    EXPECT_EQ(Http::CleanUrl(""), "");

    GameSettings::Get().serverUrl.clear();
    Http::SetBuiltInServer(nullptr);
    EXPECT_EQ(Post("echo", {}).code, 400);
    // The built-in address is given with an empty path, yet the post lands on /api/echo: only that
    // route reads "answer", so the client must have added the "api" part itself.
    Http::SetBuiltInServer([this] { return loopback->Url(""); });
    EXPECT_EQ(Post("echo", {{"answer", R"({"code":603})"}}).code, 603);
    EXPECT_EQ(PlayerData::Get().requestUrl, "");

    PlayerData::Get().requestUrl = "https://own.test/game";
    EXPECT_EQ(Http::CleanUrl("a"), "https://own.test/game/a");
}

TEST_F(ServerClient, HeadersAndValuesArriveIntactAndInOrder)
{
    using Texts = std::vector<std::string>;
    // The keys are in neither alphabetical nor reverse order, so sorting would show. The first
    // pair mixes a space, &, =, quotes and a character of three UTF-8 bytes to exercise both the
    // query's and the JSON's escaping.
    const JsonMap values{{"z key", "a&b=\"兔\""}, {"page", 2}, {"force", true}};
    const std::string version(Device::ApplicationVersion());
    EXPECT_THAT(*Get<Texts>("mirror", values).data,
                ElementsAre("/api/mirror?z%20key=a%26b%3D%22%E5%85%94%22&page=2&force=true", "", "", "1", version));
    EXPECT_THAT(*Post<Texts>("mirror", values).data,
                ElementsAre("/api/mirror", R"({"z key":"a&b=\"兔\"","page":2,"force":true})",
                            "application/json;charset=utf-8", "1", version));
}

TEST_F(ServerClient, ReadsASuccessWithoutAToast)
{
    const auto page = Post("echo", {{"answer", R"({"code":1,"new":0,"data":{"current":2,"total":9,"data":["a"]}})"}});
    ASSERT_TRUE(page.IsSuccess());
    EXPECT_EQ(page.data->total, 9);
    EXPECT_THAT(page.data->data, ElementsAre("a"));

    // NoData accepts whatever "data" holds, and an optional type accepts null. The same null is a
    // failure for a page, as the table of failures below shows.
    EXPECT_TRUE(Post<NoData>("echo", {{"answer", R"({"code":1,"data":[5]})"}}).IsSuccess());
    EXPECT_TRUE(Post<std::optional<int>>("echo", {{"answer", R"({"code":1,"data":null})"}}).IsSuccess());
    EXPECT_EQ(TakeToast(), "");
    EXPECT_TRUE(CanTouch());
}

TEST_F(ServerClient, TellsThePlayerOfEachFailureAndLiftsTheVeil)
{
    const std::string unreachable = Word("网络请求失败");
    // A known code such as 616 is worded by the game even if the server sends a message; an
    // unknown one shows the server's message, or the general network text if there is none. A bad
    // HTTP status, a body that doesn't parse, or data of the wrong shape becomes code 400, even
    // where the body itself claims code 1.
    const struct {
        const char* answer;
        int status, code;
        std::string toast;
    } cases[] = {
        {R"({"code":616,"message":"no"})", 200, 616, Word("荣誉点不足")},
        {R"({"code":999,"message":"Closed for lunch"})", 200, 999, "Closed for lunch"},
        {R"({"code":999})", 200, 999, unreachable},
        {R"({"code":1,"data":{}})", 500, 400, unreachable},
        {"<html>", 200, 400, unreachable},
        {"", 200, 400, unreachable},
        {"null", 200, 400, unreachable},
        {"[1]", 200, 400, unreachable},
        {R"({"code":1,"data":{"total":"many"}})", 200, 400, unreachable},
        {R"({"code":1,"data":null})", 200, 400, unreachable},
    };
    for (const auto& [text, status, code, toast] : cases) {
        SCOPED_TRACE(text);
        const auto answer = Post("echo", {{"answer", text}, {"status", status}});
        EXPECT_EQ(answer.code, code);
        EXPECT_FALSE(answer.data);
        EXPECT_TRUE(CanTouch());
        EXPECT_EQ(TakeToast(), toast);
    }
    for (const EnumMember& error : MembersOf(ErrorCode()))
        EXPECT_TRUE(WordTable::Shipped().Find(error.description, Language::EN)) << error.identifier;
}

TEST_F(ServerClient, WithoutTipsEveryAnswerPassesSilently)
{
    EXPECT_EQ(Get<NoData>("poor", {}).code, 616);
    EXPECT_EQ(Post("echo", {{"answer", R"({"code":603})"}}, false).code, 603);
    EXPECT_EQ(echoes, 1);
    EXPECT_EQ(TakeToast(), "");
}

TEST_F(ServerClient, AnUnknownPlayerMovesToTheSecondServerAndAsksOnceMore)
{
    GameSettings::Get().secondServerUrl = loopback->Url("/second/");
    EXPECT_EQ(Post<int>("echo", {{"answer", R"({"code":603})"}, {"second", R"({"code":1,"data":7})"}}).data, 7);
    EXPECT_EQ(TakeToast(), "");
    EXPECT_EQ(PlayerData::Get().requestUrl, loopback->Url("/second/"));

    // The record now points at the second server, so both the request and its single repeat go
    // there and only "second" is needed. That makes two echoes here on top of the two above, and
    // the repeated refusal is what the player is told.
    EXPECT_EQ(Post("echo", {{"second", R"({"code":609})"}}).code, 609);
    EXPECT_EQ(echoes, 4);
    EXPECT_EQ(TakeToast(), Word("用户不存在"));
}

TEST_F(ServerClient, SilenceEndsAfterFifteenSeconds)
{
    HttpClient::SetSteppedPatience(0);
    int code = 0;
    host->DoPost<NoData>("silent", {}, [&](const auto& answer) { code = answer.code; });
    // The limit is bracketed: still waiting at 14.5 seconds, given up at 15.5.
    driver->Wait(14.5);
    EXPECT_FALSE(CanTouch());
    EXPECT_TRUE(Shows("UI_RewardPanel/loading"));
    driver->Wait(1);
    EXPECT_EQ(code, 400);
    EXPECT_TRUE(CanTouch());
    EXPECT_FALSE(Shows("UI_RewardPanel/loading"));
}

TEST_F(ServerClient, HidingTheHostCancelsTheRequestAndLiftsTheVeil)
{
    HttpClient::SetSteppedPatience(0);
    host->DoPost<NoData>("silent", {}, [](const auto&) { ADD_FAILURE() << "answered"; });
    driver->Frames(3);
    host->Close(false);
    // CanTouch looks for the message panel's button, so a panel has to be open again before the
    // veil can be judged.
    UI_Message::Show("", nullptr);
    driver->Frames(2);
    EXPECT_TRUE(CanTouch());
    EXPECT_FALSE(Shows("UI_RewardPanel/loading"));
    // Longer than the fifteen-second limit, so that a timeout of the cancelled request would still
    // reach the callback and fail the test.
    driver->Wait(16);
}

TEST_F(ServerClient, AnAnswerLeavesTheBlockOfARewardAlone)
{
    // A reward's block and a request's veil both stop touches but are lifted separately. One
    // success and one failure are tried, and neither may end the block that the reward still
    // holds.
    UI_RewardPanel::IgnoreAllClick(true);
    Post<NoData>("echo", {{"answer", R"({"code":1})"}});
    Get<NoData>("poor", {});
    EXPECT_FALSE(CanTouch());
    UI_RewardPanel::IgnoreAllClick(false);
    EXPECT_TRUE(CanTouch());
}

} // namespace
