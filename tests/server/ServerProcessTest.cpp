#include "protocol/ArenaRecords.h"
#include "server/ServerTest.h"

#include <csignal>
#include <cstdio>
#include <fmt/core.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

// warren-server in a process of its own, which the test can kill.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data)
    {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string folder = data.string();
        const char* arguments[] = {WARREN_SERVER,  "--listen",  "127.0.0.1:0", "--data",
                                   folder.c_str(), "--threads", "4",           nullptr};
        EXPECT_EQ(posix_spawn(&pid, WARREN_SERVER, &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        output = fdopen(out[0], "r");
        char line[256] = {};
        EXPECT_TRUE(std::fgets(line, sizeof line, output));
        const std::string text(line);
        const size_t colon = text.rfind(':');
        port = colon == std::string::npos ? 0 : std::stoi(text.substr(colon + 1));
    }
    ~ServerProcess()
    {
        Kill();
        std::fclose(output);
    }
    void Kill()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = 0;
        }
    }

    int port = 0;

private:
    pid_t pid = 0;
    FILE* output = nullptr;
};

class ServerKilled : public ServerTest {};

// Four clients register players as fast as they can, and the process is killed while they do.
TEST_F(ServerKilled, KeepsAllThatItAcknowledged)
{
    constexpr size_t enough = 200;
    std::mutex lock;
    std::vector<RegisterBody> players;
    {
        ServerProcess process(folder.Path());
        ASSERT_GT(process.port, 0);
        std::atomic<bool> killed = false;
        std::vector<std::jthread> clients;
        for (int client = 0; client < 4; ++client)
            clients.emplace_back([&, client] {
                httplib::Client http("127.0.0.1", process.port);
                for (int i = 0; !killed; ++i) {
                    const auto answer =
                        http.Post("/api/arena/user/register",
                                  ToJson(JsonMap{{"id", ""}, {"name", fmt::format("P{}-{}", client, i)}, {"level", 4}}),
                                  "application/json");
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
        process.Kill();
        killed = true;
    }
    ASSERT_GE(players.size(), enough);

    now = std::time(nullptr);
    Open();
    for (const RegisterBody& player : players) {
        const auto again = Data<RegisterBody>("arena/user/register", {{"id", player.id}, {"name", ""}});
        EXPECT_EQ(again.name, player.name);
        EXPECT_EQ(again.arenaId, player.arenaId);
    }
}

} // namespace
