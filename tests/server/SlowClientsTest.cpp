#include "support/SlowClients.h"
#include "server/ServerTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Kind = SlowClients::Kind;
using Seconds = std::chrono::duration<double>;

class ServerSlowClients : public ServerTest {
protected:
    // A request of the game's, on a connection of its own, with the patience given.
    httplib::Result Ask(int patience)
    {
        const auto ask = [&](httplib::ClientImpl& client) {
            client.set_connection_timeout(patience);
            client.set_read_timeout(patience);
            client.set_write_timeout(patience);
            // Each a new player's, since a name is taken once.
            const std::string body = fmt::format(R"({{"name":"Kim {}","avatar":""}})", ++asked);
            return client.Post("/api/activity/login", body, "application/json");
        };
        if (certificate.empty()) {
            httplib::ClientImpl client("127.0.0.1", server->Port());
            return ask(client);
        }
        httplib::SSLClient client("127.0.0.1", server->Port());
        client.enable_server_certificate_verification(false);
        return ask(client);
    }

    int asked = 0;
};

// Whatever a client leaves unfinished, its connection ends within the limit: from its first byte for a request, from
// connecting for a handshake or a first byte that never comes.
TEST_F(ServerSlowClients, AreCutOffWithinTheirLimit)
{
    requestSeconds = 1;
    keepAliveSeconds = 1;
    const struct {
        Kind kind;
        bool secure;
    } cases[] = {
        {Kind::Silent, false},          {Kind::TricklingHead, false}, {Kind::TricklingBody, false},
        {Kind::TricklingChunks, false}, {Kind::Silent, true},         {Kind::TricklingHandshake, true},
    };
    for (const auto& [kind, secure] : cases) {
        SCOPED_TRACE(fmt::format("{}{}", SlowClients::Name(kind), secure ? " over TLS" : ""));
        if (secure)
            UseCertificate();
        Open();
        // A byte every tenth of a second, for up to ten seconds.
        const SlowClients slow(server->Port(), kind, 4, std::chrono::milliseconds(100), std::chrono::seconds(10));
        const auto began = std::chrono::steady_clock::now();
        while (slow.Open() > 0 && std::chrono::steady_clock::now() - began < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::vector<Seconds> closed = slow.Closed();
        ASSERT_EQ(closed.size(), 4u);
        for (const Seconds after : closed) {
            EXPECT_GE(after.count(), 0.9);
            EXPECT_LT(after.count(), 5);
        }
    }
}

// Slow clients of every kind, many more than the threads that answer, keep no one waiting: a request of the game's is
// answered while they are all still connected, long before their own limit.
TEST_F(ServerSlowClients, KeepNoOneWaiting)
{
    constexpr int many = 64;
    threads = 2;
    requestSeconds = 60;
    keepAliveSeconds = 60;
    const struct {
        bool secure;
        std::vector<Kind> kinds;
    } cases[] = {
        {false, {Kind::Silent, Kind::TricklingHead, Kind::TricklingBody, Kind::TricklingChunks}},
        {true, {Kind::Silent, Kind::TricklingHandshake}},
    };
    for (const auto& [secure, kinds] : cases) {
        SCOPED_TRACE(secure ? "HTTPS" : "HTTP");
        if (secure)
            UseCertificate();
        Open();
        std::vector<std::unique_ptr<SlowClients>> slow;
        for (const Kind kind : kinds)
            slow.push_back(std::make_unique<SlowClients>(server->Port(), kind, many, std::chrono::milliseconds(200),
                                                         std::chrono::seconds(30)));
        // Let every slow client take its connection and begin.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int twice = 0; twice < 2; ++twice) {
            const auto answer = Ask(20);
            ASSERT_TRUE(answer) << httplib::to_string(answer.error());
            EXPECT_EQ(CodeOf(Value::ParseJson(answer->body)), 1);
        }
        for (const auto& some : slow)
            EXPECT_EQ(some->Open(), many);
    }
}

// What a connection sends is read request by request, whichever way each gives its length, and what cannot be read
// is refused with the envelope.
TEST_F(ServerSlowClients, ReadEachRequestByItsLength)
{
    const std::string get = "GET /api/activity/aliveActivity HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Each case logs in a player of its own, since a name is taken once.
    const auto login = [](std::string_view name) { return fmt::format(R"({{"name":"{}","avatar":""}})", name); };
    const std::string post = "POST /api/activity/login HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const auto chunked = [&](std::string_view body, size_t piece) {
        std::string text = post + "Transfer-Encoding: chunked\r\n\r\n";
        for (size_t at = 0; at < body.size(); at += piece)
            text += fmt::format("{:x};note=1\r\n{}\r\n", std::min(piece, body.size() - at), body.substr(at, piece));
        return text + "0\r\n\r\n";
    };
    const struct {
        std::string name, sent;
        int carried;
        std::vector<int> codes;
    } cases[] = {
        {"one by its length",
         post + fmt::format("Content-Length: {}\r\n\r\n{}", login("Kim").size(), login("Kim")),
         1,
         {1}},
        {"one in chunks", chunked(login("Lee"), 5), 1, {1}},
        {"after empty lines", "\r\n\r\n" + get, 1, {1}},
        {"two at once, both carried", get + chunked(login("Max"), 100), 2, {1, 1}},
        {"three at once, two carried", get + get + get, 2, {1, 1}},
        {"two at once, one carried", get + get, 1, {1}},
        {"a body too long", post + "Content-Length: 200000\r\n\r\n{", 1, {610}},
        {"chunks too long", chunked(std::string(140 * 1024, ' '), 4096), 1, {610}},
        {"a head too long", post + "X-Long: " + std::string(70 * 1024, 'a') + "\r\n\r\n", 1, {610}},
        {"a length that is no number", post + "Content-Length: 2x\r\n\r\n{}", 1, {404}},
        {"lengths that disagree", post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 1, {404}},
        {"an unknown coding", post + "Transfer-Encoding: gzip\r\n\r\n{}", 1, {404}},
        {"a chunk that is no number", post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n", 1, {404}},
    };
    for (const auto& [name, sent, carried, codes] : cases) {
        SCOPED_TRACE(name);
        requestsPerConnection = carried;
        Open();
        const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(sock, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(server->Port()))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::send(sock, sent.data(), sent.size(), MSG_NOSIGNAL), ssize_t(sent.size()));
        // The server closes the connection after its last answer.
        std::string answers;
        char buffer[4096];
        for (ssize_t got; (got = ::recv(sock, buffer, sizeof buffer, 0)) > 0;)
            answers.append(buffer, size_t(got));
        ::close(sock);
        std::vector<int> got;
        for (size_t at = 0; (at = answers.find("HTTP/1.1 ", at)) != std::string::npos;) {
            const size_t head = answers.find("\r\n\r\n", at);
            ASSERT_NE(head, std::string::npos);
            const std::string headers = answers.substr(at, head - at);
            const size_t length = headers.find("Content-Length: ");
            ASSERT_NE(length, std::string::npos) << headers;
            const size_t size = std::stoul(headers.substr(length + 16));
            EXPECT_THAT(headers, testing::StartsWith("HTTP/1.1 200 OK"));
            got.push_back(CodeOf(Value::ParseJson(answers.substr(head + 4, size))));
            at = head + 4 + size;
            // The last answer closes the connection, and only the last.
            EXPECT_EQ(headers.find("Connection: close") != std::string::npos, at == answers.size()) << headers;
        }
        EXPECT_EQ(got, codes);
    }
}

} // namespace
