/*
 * Sends real requests to a server on this machine while the client runs on the stepped clock.
 * Start and Send only begin a request, and its outcome shows in HttpClient::Update, which on this
 * clock waits for answers up to the patience set. The fixture's routes echo, fail, redirect, stay
 * silent or note the order of arrival. The server's threads share the arrivals with the test,
 * hence the lock.
 */
#include "engine/platform/HttpClient.h"

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/platform/Clock.h"
#include "support/Certificate.h"
#include "support/LoopbackServer.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <latch>
#include <mutex>
#include <thread>

namespace {

using httplib::Request;
using httplib::Response;

struct HttpClientTest : testing::Test {
    HttpClientTest()
    {
        // By now the members exist, run among them, so these settings belong to this test's run.
        Clock::UseStepped({});
        HttpClient::SetSteppedPatience(120);
        const auto echo = [](const Request& request, Response& response) {
            response.body =
                request.get_header_value("platform") + "|" + request.get_param_value("q") + "|" + request.body;
        };
        routes.Get("/echo", echo).Post("/echo", echo);
        routes.Get("/broken", [](const Request&, Response& response) { response.status = 500; });
        routes.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
        // Blocks a server thread until the fixture's destructor counts the latch down.
        routes.Get("/silent", [this](const Request&, Response&) { testOver.wait(); });
        // Notes the arrival of each, the slow one only after a pause.
        routes.Get("/note", [this](const Request& request, Response&) {
            if (request.has_param("slow"))
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::scoped_lock guard(arrivalsLock);
            arrivals += request.get_param_value("q") + " ";
        });
        // Comes last, when all routes are in place.
        server.emplace(routes);
    }
    // Runs before any member is destroyed and frees the silent handlers, which would otherwise
    // keep the server from stopping.
    ~HttpClientTest() override { testOver.count_down(); }

    static HttpResponse Fetch(const HttpRequest& request)
    {
        const HttpTask task = HttpClient::Start(request);
        // Holds for refused requests as well: even their failure is not reported before Update.
        EXPECT_FALSE(task.IsDone());
        HttpClient::Update();
        return task.Response();
    }

    // Requests to this machine must not go through it.
    ScopedVariable proxy{"http_proxy", "http://127.0.0.1:1"}, exceptions{"no_proxy", "example.org"};
    std::latch testOver{1};
    std::mutex arrivalsLock;
    std::string arrivals;
    httplib::Server routes;
    std::optional<LoopbackServer> server;
    // The last member, so it ends before the server does. It is optional so that a test can end
    // the run early.
    std::optional<ServiceScope> run{std::in_place};
};

TEST_F(HttpClientTest, HeadersQueriesAndBodiesArriveIntact)
{
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string body = std::string("{\0}", 3) + "兔";
    // Unescaped, the & would begin another parameter and the + would arrive as a space.
    const HttpResponse response = Fetch({.method = HttpMethod::Post,
                                         .url = server->Url("/echo?q=" + HttpClient::Escape("a b&c=+兔")),
                                         .headers = {{"platform", "1"}, {"Content-Type", "application/json"}},
                                         .body = body});
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "1|a b&c=+兔|" + body);
}

TEST_F(HttpClientTest, BadAnswersAreNoSuccess)
{
    // The redirect is not followed: its own status comes back, not the answer of /echo.
    for (const auto& [path, status] : {std::pair("/broken", 500), std::pair("/moved", 302)}) {
        const HttpResponse response = Fetch({.url = server->Url(path)});
        EXPECT_EQ(response.status, status);
        EXPECT_FALSE(response.IsSuccess());
    }
    // The answer would be "|long|", six bytes against a limit of four.
    EXPECT_EQ(Fetch({.url = server->Url("/echo?q=long"), .maxAnswerBytes = 4}).failure, HttpFailure::TooLarge);
    EXPECT_EQ(Fetch({.url = "http://localhost:1/"}).failure, HttpFailure::Network);
}

TEST_F(HttpClientTest, UnsafeRequestsAreNeverSent)
{
    // Plain HTTP is only for this machine, and the true host decides. Local names placed before an
    // @ or at the front of a longer name do not count, nor do other schemes or none.
    for (const char* url : {"http://example.org/", "http://127.0.0.1@example.org/", "http://127.0.0.1.example.org/",
                            "http://localhost.example.org/", "file:///etc/passwd", "127.0.0.1", ""})
        EXPECT_EQ(Fetch({.url = url}).failure, HttpFailure::Forbidden) << url;
    // The line break would turn one header into two.
    EXPECT_EQ(Fetch({.url = server->Url("/echo"), .headers = {{"a", "b\r\nc: d"}}}).failure, HttpFailure::Forbidden);
}

TEST_F(HttpClientTest, ACertificateThatNobodyVouchesForIsRefused)
{
    TempFolder folder;
    Certificate made;
    ASSERT_TRUE(MakeCertificate(folder.Path(), made));
    httplib::SSLServer secureRoutes(made.certificate.c_str(), made.key.c_str());
    const LoopbackServer secure(secureRoutes);
    EXPECT_THAT(Fetch({.url = secure.Url("/", "https")}).error, testing::HasSubstr("certificate"));
}

TEST_F(HttpClientTest, SilenceTimesOutOnTheSteppedClock)
{
    // Lets Update return soon although no answer has come, so that the stepped clock alone brings
    // the timeout.
    HttpClient::SetSteppedPatience(0.05);
    const HttpTask task = HttpClient::Start({.url = server->Url("/silent")});
    // Checks seconds 0 to 14, when the request must still be open. After the fifteenth step the
    // next Update ends it.
    for (int second = 0; second < 15; ++second) {
        HttpClient::Update();
        EXPECT_FALSE(task.IsDone());
        Clock::Advance(1);
    }
    HttpClient::Update();
    EXPECT_EQ(task.Response().failure, HttpFailure::TimedOut);
}

TEST_F(HttpClientTest, OnTheSteppedClockTheServerMeetsRequestsOneAtATimeInTheOrderSent)
{
    // The server answers each on a thread of its own: sent together, the quick ones would overtake the slow one.
    const HttpTask slow = HttpClient::Start({.url = server->Url("/note?q=1&slow=1")});
    const HttpTask second = HttpClient::Start({.url = server->Url("/note?q=2")});
    const HttpTask third = HttpClient::Start({.url = server->Url("/note?q=3")});
    // A single call sees all three through, one after the other.
    HttpClient::Update();
    EXPECT_TRUE(slow.IsDone() && second.IsDone() && third.IsDone());
    const std::scoped_lock guard(arrivalsLock);
    EXPECT_EQ(arrivals, "1 2 3 ");
}

TEST_F(HttpClientTest, RequestsEndWithTheirOwnersTasksAndRun)
{
    const HttpRequest request{.url = server->Url("/echo")};
    Object lasting;
    std::optional<Object> early(std::in_place), late(std::in_place);
    std::string heard;
    HttpClient::Send(&*early, request, [&](const HttpResponse&) { heard += "early "; });
    HttpClient::Send(&lasting, request, [&](const HttpResponse&) {
        heard += "first ";
        // The owner goes while its own request is under way, so "late" must never be heard.
        late.reset();
        // Sent from within a callback, so it is answered in the next Update and not in the current
        // one.
        HttpClient::Send(&lasting, request, [&](const HttpResponse&) { heard += "second "; });
    });
    HttpClient::Send(&*late, request, [&](const HttpResponse&) { heard += "late "; });
    // Dropping the task gives up the request. Otherwise Update would wait for the silent route
    // until its patience ran out.
    std::ignore = HttpClient::Start({.url = server->Url("/silent")});
    early.reset();
    HttpClient::Update();
    EXPECT_EQ(heard, "first ");
    HttpClient::Update();
    EXPECT_EQ(heard, "first second ");

    const HttpTask survivor = HttpClient::Start(request);
    run.reset();
    // A task may outlive the run: it can still be asked, and is simply never done.
    EXPECT_FALSE(survivor.IsDone());
}

} // namespace
