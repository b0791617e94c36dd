/*
 * Runs a live server on loopback and checks that bad requests, idle connections, late senders and
 * TLS are handled without harm to other clients or to the database. The fixture opens a server
 * with the default settings before each test. A test that needs others changes the inherited
 * fields and calls Open() again, because the fields are read only there. Requests go through the
 * base class's helpers, except where a test needs control of the socket or of TLS. The database
 * file lies in the test's folder, so it can be read from outside the server.
 */
#include "protocol/ActivityRecords.h"
#include "protocol/ArenaRecords.h"
#include "server/ServerTest.h"

#include "engine/base/Strings.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

// Every row of every table, as text.
std::string Dump(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    // Read-only, so that taking a dump cannot itself create or alter the file that the running
    // server uses.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string dump;
    // Captures nothing, so that it converts to the plain function pointer sqlite3_exec takes; the
    // string to fill comes through the void pointer instead. Returning anything but 0 would end
    // the query early.
    const auto collect = [](void* into, int columns, char** values, char**) {
        for (int i = 0; i < columns; ++i)
            *static_cast<std::string*>(into) += std::string(values[i] ? values[i] : "NULL") + "|";
        *static_cast<std::string*>(into) += "\n";
        return 0;
    };
    std::string tables;
    // Sorted by name, so that two dumps list the tables in the same order and can be compared as
    // text.
    sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", collect, &tables, nullptr);
    for (const std::string_view table : Split(tables, '\n'))
        if (!table.empty()) {
            // The collector puts a bar after every value, so a row reads "members|" and its last
            // character is cut off to get the name.
            const std::string name(table.substr(0, table.size() - 1));
            // The name is pasted into the statement because SQLite binds values only, not table
            // names.
            sqlite3_exec(db, ("SELECT * FROM " + name).c_str(), collect, &dump, nullptr);
        }
    sqlite3_close(db);
    return dump;
}

class ServerSafety : public ServerTest {
protected:
    void SetUp() override { Open(); }
};

// Sends each bad request to a server that already has players, and expects its code, null data
// and, at the end, an unchanged database. The players must be real: many cases are wrong in one
// field only and need a valid id or arenaId in the others.
TEST_F(ServerSafety, MalformedOversizedAndHostileRequestsAreRefusedAndChangeNothing)
{
    const auto ann = Data<RegisterBody>("arena/user/register", {{"id", ""}, {"name", "Ann"}, {"level", 3}});
    const auto bob = Data<RegisterBody>("arena/user/register", {{"id", ""}, {"name", "Bob"}, {"level", 3}});
    const std::string kim = Data<ActivityUserData>("activity/login", {{"name", "Kim"}, {"avatar", ""}}).id;
    // Taken after the registrations, so that their rows are in both dumps and only the refused
    // requests could make a difference.
    const std::string before = Dump(folder.Path() / "server.db");

    // The attack is text pasted without quotes, so that -1 or 1e300 reaches the server as a JSON
    // number exactly as written. Doubled braces are fmt's escape for single ones.
    const auto soldier = [](std::string kind, std::string place, std::string attack) {
        return fmt::format(R"({{"soliderID":"{}","soliderPos":"{}","soliderAtk":{},"soliderHp":10,)"
                           R"("soldierLevel":2,"soldierAtkSpd":1}})",
                           kind, place, attack);
    };
    // The total is given by hand and not summed. Each soldier has level 2, so 2 is right for one
    // soldier and 1002 for 501, while the case with 7 disagrees on purpose.
    const auto snapshot = [](std::string soldiers, int totalLevel) {
        return fmt::format(R"({{"epoch":1,"soldierDatas":[{}],"totalLevel":{}}})", soldiers, totalLevel);
    };
    // The 501 soldiers come with a matching total of 1002, so a wrong sum is not what gets this
    // army refused.
    std::string army;
    for (int i = 0; i < 501; ++i)
        army += (i ? "," : "") + soldier("A1", "0,0,0", "1");
    // The snapshot travels as a string inside the JSON body, so it is escaped here and parsed a
    // second time by the server.
    const auto upload = [&](std::string detail) {
        return ToJson(JsonMap{{"arenaPower", 0}, {"name", "x"}, {"detail", detail}, {"id", ann.id}});
    };
    const struct {
        std::string path, body;
        // The code inside the envelope, not the HTTP status: Call expects status 200 even where
        // this is 404.
        int code;
    } cases[] = {
        {"arena/user/register", "not json", 610},
        {"arena/user/register", "[1,2]", 610},
        {"arena/user/register", R"({"id":"","name":{"a":1}})", 610},
        {"arena/user/register", R"({"id":"' OR 1=1 --","name":"Eve"})", 603},
        {"arena/user/register", R"({"id":"","name":"Robert'); DROP TABLE members;--"})", 610},
        {"arena/user/register", R"({"id":"","name":"Eve","level":-1})", 610},
        {"arena/user/register", "{\"id\":\"\",\"name\":\"" + std::string(200000, 'x') + "\"}", 610},
        {"arena/user/rankingList", ToJson(JsonMap{{"arenaId", ann.arenaId + " OR 1=1"}, {"id", ann.id}}), 605},
        {"arena/user/battleUpload", upload("{}"), 608},
        {"arena/user/battleUpload", upload("[]"), 608},
        {"arena/user/battleUpload", upload(snapshot(army, 1002)), 608},
        {"arena/user/battleUpload", upload(snapshot(soldier("Z1", "0,0,0", "1"), 2)), 608},
        {"arena/user/battleUpload", upload(snapshot(soldier("A1", "1e9,0,0", "1"), 2)), 608},
        {"arena/user/battleUpload", upload(snapshot(soldier("A1", "0,0", "1"), 2)), 608},
        {"arena/user/battleUpload", upload(snapshot(soldier("A1", "0,0,0", "-1"), 2)), 608},
        {"arena/user/battleUpload", upload(snapshot(soldier("A1", "0,0,0", "1e300"), 2)), 608},
        {"arena/user/battleUpload", upload(snapshot(soldier("A1", "0,0,0", "1"), 7)), 608},
        {"arena/user/cost", ToJson(JsonMap{{"id", ann.id}, {"point", -5}}), 610},
        {"arena/user/cost", ToJson(JsonMap{{"id", ann.id}, {"point", "1; DROP TABLE members"}}), 610},
        {"arena/user/cost", ToJson(JsonMap{{"id", ann.id}, {"point", 1e12}}), 610},
        {"arena/user/cost", ToJson(JsonMap{{"id", ann.id}, {"point", 1}}), 616},
        {"arena/user/cost", ToJson(JsonMap{{"id", ann.id}, {"point", 1}, {"key", std::string(32, 'k')}}), 610},
        {"arena/user/cost", ToJson(JsonMap{{"id", ann.id}, {"point", 1}, {"key", "' OR 1=1 --"}}), 610},
        {"arena/battleHistory", ToJson(JsonMap{{"id", ann.id}, {"arenaId", ann.arenaId}, {"size", 0}, {"page", 1}}),
         610},
        {"arena/battleHistory", ToJson(JsonMap{{"id", ann.id}, {"arenaId", ann.arenaId}, {"size", 9999}, {"page", 1}}),
         610},
        {"arena/battleHistory", ToJson(JsonMap{{"id", ann.id}, {"arenaId", ann.arenaId}, {"size", 20}, {"page", 0}}),
         610},
        {"arena/battleHistory/battleEnd",
         ToJson(
             JsonMap{{"arenaId", ann.arenaId}, {"enemyId", bob.id}, {"id", ann.id}, {"result", true}, {"force", true}}),
         608},
        {"arena/battleHistory/battleEnd",
         ToJson(
             JsonMap{{"arenaId", ann.arenaId}, {"enemyId", "x"}, {"id", ann.id}, {"result", "yes"}, {"force", true}}),
         610},
        {"arena/robot/addRobot", ToJson(JsonMap{{"name", "R"}, {"score", 1}, {"detail", "{}"}}), 404},
        {"arena/nothing", "{}", 404},
        {"activity/login", ToJson(JsonMap{{"name", "<i>Kim</i>"}, {"avatar", ""}}), 610},
        {"activity/submitActivity", ToJson(JsonMap{{"activityId", "1"}, {"score", -1}, {"userId", kim}}), 610},
        {"activity/submitActivity", ToJson(JsonMap{{"activityId", "1"}, {"score", 1e300}, {"userId", kim}}), 610},
        {"activity/submitActivity", ToJson(JsonMap{{"activityId", "2"}, {"score", 1}, {"userId", kim}}), 622},
        {"activity/loadActivityRank", ToJson(JsonMap{{"activityId", "1"}, {"count", 100000}}), 610},
        {"redeem/use", ToJson(JsonMap{{"code", std::string(100, 'c')}}), 610},
        // A claim's key is bound to the game that asks, so it comes with a well-formed asker.
        {"redeem/use", ToJson(JsonMap{{"code", "GOLD"}, {"key", std::string(32, 'a')}}), 610},
        {"redeem/use", ToJson(JsonMap{{"code", "GOLD"}, {"id", ""}, {"key", std::string(32, 'a')}}), 610},
        {"redeem/use", ToJson(JsonMap{{"code", "GOLD"}, {"id", std::string(32, 'b')}, {"key", "a"}}), 610},
    };
    for (const auto& [path, body, code] : cases) {
        // Cut short because one of the bodies holds a name of 200000 characters.
        SCOPED_TRACE(path + " " + body.substr(0, 200));
        const Value answer = Call(path, body);
        EXPECT_EQ(CodeOf(answer), code);
        // A refusal still has its data key, with null as the value.
        EXPECT_TRUE(answer.Find("data")->IsNull());
    }
    // Compared once, after all the cases, so a difference here does not tell which request wrote
    // something.
    EXPECT_EQ(Dump(folder.Path() / "server.db"), before);
}

// A client that keeps its connection open and says nothing holds no thread: the next client is answered within its
// patience, however few threads there are, whether the server closes each connection after one answer or keeps it
// for more.
TEST_F(ServerSafety, IdleConnectionsKeepNoOneWaiting)
{
    // With 1 the server closes each connection after its answer; with 100 the held connections
    // stay open on its side too.
    for (const int carried : {1, 100}) {
        SCOPED_TRACE(fmt::format("{} requests a connection", carried));
        // Set before Open(), which replaces the server that SetUp started.
        threads = 2;
        requestsPerConnection = carried;
        Open();
        std::vector<httplib::Client> idle;
        // Two threads make eight held connections, four for each thread.
        for (int client = 0; client < threads * 4; ++client) {
            // The reference is used only within this pass, since the next emplace_back may move
            // the clients to new storage.
            httplib::Client& held = idle.emplace_back(Client());
            // Without this the client would close its own connection after the answer, and nothing
            // would be left idle.
            held.set_keep_alive(true);
            const auto answer = held.Get("/api/activity/aliveActivity");
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->get_header_value("Connection") == "close", carried == 1);
        }
        httplib::Client next = Client();
        // Shorter than the five seconds of keepAliveSeconds, so an answer that had to wait for
        // idle connections to run out would come too late.
        next.set_read_timeout(2);
        const auto answer = next.Get("/api/activity/aliveActivity");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        // A kept connection that was closed meanwhile is opened again.
        EXPECT_TRUE(idle.front().Get("/api/activity/aliveActivity"));
    }
}

// A client slowed by its machine sends its request a while after connecting, and is answered all the same, and told
// to close the connection.
TEST_F(ServerSafety, ASlowClientsRequestIsAnsweredAndItsConnectionClosed)
{
    // A bare socket, because connecting and sending have to be separate steps with a pause between
    // them.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(server->Port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Long enough to part the connection from its request, yet far below the five seconds that
    // requestSeconds and keepAliveSeconds allow.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // HTTP/1.1 keeps a connection open unless told otherwise and this request does not ask for
    // closing, so the close expected below is the server's decision, from requestsPerConnection
    // being 1.
    const std::string request = "GET /api/activity/aliveActivity HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(::send(sock, request.data(), request.size(), 0), ssize_t(request.size()));
    std::string answer;
    char buffer[4096];
    // Reads until the server closes, which recv reports as 0. The length of the answer is not
    // looked at, so a connection left open would hold the test here.
    for (ssize_t got; (got = ::recv(sock, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, size_t(got));
    ::close(sock);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, testing::HasSubstr("Connection: close"));
}

TEST_F(ServerSafety, SpeaksHttpsWhenGivenACertificateAndKey)
{
    // Only records the paths of the certificate and key; the Open() after it starts the server
    // that uses them.
    UseCertificate();
    Open();
    EXPECT_THAT(server->Url(), testing::StartsWith("https://127.0.0.1:"));
    httplib::SSLClient client("127.0.0.1", server->Port());
    // The certificate was made for this test, so no authority that the client knows vouches for
    // it.
    client.enable_server_certificate_verification(false);
    const auto answer = client.Post("/api/activity/login", R"({"name":"Kim","avatar":""})", "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(CodeOf(Value::ParseJson(answer->body)), 1);
    // Plain HTTP sent to the TLS port must bring no response at all, not even a refusal; a Result
    // without a response counts as false.
    EXPECT_FALSE(httplib::Client("127.0.0.1", server->Port()).Post("/api/activity/aliveActivity", "{}", "text/plain"));
}

} // namespace
