/*
 * Runs the server as a process of its own, ends it by a kill or by SIGTERM, and checks what is
 * left. After the kill, the fixture opens a server on the same folder and logs in each player
 * whose registration was answered with success.
 */
#include "protocol/ArenaRecords.h"
#include "server/ServerTest.h"

#include "support/ServerProcess.h"
#include "support/SlowClients.h"

#include <fmt/core.h>
#include <mutex>
#include <thread>

namespace {

class ServerKilled : public ServerTest {};

// Four clients register players as fast as they can, and the process is killed while they do.
TEST_F(ServerKilled, KeepsAllThatItAcknowledged)
{
    constexpr size_t enough = 200;
    std::mutex lock;
    std::vector<RegisterBody> players;
    {
        ServerProcess process(WARREN_SERVER, folder.Path(), {"--threads", "4"});
        ASSERT_GT(process.port, 0);
        std::atomic<bool> killed = false;
        // Declared after process and killed, so the threads are joined before either goes away.
        // Once the block ends nothing else writes to players, and it is read without the lock.
        std::vector<std::jthread> clients;
        for (int client = 0; client < 4; ++client)
            clients.emplace_back([&, client] {
                httplib::Client http("127.0.0.1", process.port);
                for (int i = 0; !killed; ++i) {
                    const auto answer =
                        http.Post("/api/arena/user/register",
                                  ToJson(JsonMap{{"id", ""}, {"name", fmt::format("P{}-{}", client, i)}, {"level", 4}}),
                                  "application/json");
                    // No answer means nothing was acknowledged, so that player is not recorded and
                    // may be missing later.
                    if (!answer)
                        return;
                    const Value envelope = Value::ParseJson(answer->body);
                    const std::scoped_lock guard(lock);
                    if (CodeOf(envelope) == 1)
                        ReadContent(players.emplace_back(), *envelope.Find("data"));
                }
            });
        while ([&] {
            const std::scoped_lock guard(lock);
            return players.size() < enough;
        }())
            std::this_thread::yield();
        // The kill comes before the flag, so it strikes while the clients are still sending; the
        // other way round they could wind down first.
        process.Kill();
        killed = true;
    }
    ASSERT_GE(players.size(), enough);

    now = std::time(nullptr);
    Open();
    for (const RegisterBody& player : players) {
        // The id alone logs the player in, so the name and arena that come back are those read
        // from the file.
        const auto again = Data<RegisterBody>("arena/user/register", {{"id", player.id}, {"name", ""}});
        EXPECT_EQ(again.name, player.name);
        EXPECT_EQ(again.arenaId, player.arenaId);
    }
}

// SIGTERM stops the server within a few seconds, whatever slow clients hold connections.
TEST_F(ServerKilled, StopsSoonOnSigtermWhileSlowClientsHoldConnections)
{
    ServerProcess process(WARREN_SERVER, folder.Path(), {"--threads", "4"});
    ASSERT_GT(process.port, 0);
    std::vector<std::unique_ptr<SlowClients>> slow;
    // The trickling ones first, so that they are the first to reach the threads that answer, if they could.
    for (const auto kind : {SlowClients::Kind::TricklingHead, SlowClients::Kind::TricklingBody,
                            SlowClients::Kind::TricklingChunks, SlowClients::Kind::Silent})
        slow.push_back(std::make_unique<SlowClients>(process.port, kind, 16, std::chrono::milliseconds(200),
                                                     std::chrono::seconds(60)));
    // Gives the slow clients time to connect before the signal; otherwise the server might stop
    // with no connection held.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto ended = process.Terminate(std::chrono::seconds(10));
    ASSERT_TRUE(ended) << "still running 10 s after SIGTERM";
    EXPECT_TRUE(ended->succeeded);
}

} // namespace
