/*
 * Load-tests a GameServer running in the same process. Players are registered by calling the
 * service directly, and each is given a rival from its arena. Client threads then post a random
 * mix of requests over HTTP until a common deadline, each recording its own latencies. Once the
 * threads have joined, the lists are merged into throughput, percentiles and a count of failures.
 */
#include "Targets.h"
#include "engine/base/JsonMap.h"
#include "engine/base/Service.h"
#include "server/GameServer.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <map>
#include <thread>

namespace {

constexpr int players = 10000, clients = 32;
constexpr double seconds = 10;

struct Player {
    std::string id, arenaId;
    // A robot of the same arena.
    std::string rival;
};

// A mix of what players ask for, by how often the game asks for it.
std::pair<std::string, std::string> NextRequest(const Player& player, std::mt19937& random)
{
    // Twenty equally likely numbers, so each case label is worth 5%: registering gets 20%,
    // rankings and reward checks 15% each, and a finished battle 5%.
    switch (std::uniform_int_distribution(0, 19)(random)) {
    case 0:
    case 1:
    case 2:
    // The id is one the server has already given out, unlike the empty id with which the set-up
    // below registers newcomers.
    case 3: return {"arena/user/register", ToJson(JsonMap{{"id", player.id}, {"name", ""}, {"level", 0}})};
    case 4:
    case 5:
    case 6: return {"arena/user/rankingList", ToJson(JsonMap{{"arenaId", player.arenaId}, {"id", player.id}})};
    case 7:
    case 8:
    case 9: return {"arena/user/checkReward", ToJson(JsonMap{{"id", player.id}})};
    case 10:
    case 11:
        return {"arena/battleHistory",
                ToJson(JsonMap{{"id", player.id}, {"arenaId", player.arenaId}, {"size", 20}, {"page", 1}})};
    case 12:
        return {"arena/battleHistory/battleEnd", ToJson(JsonMap{{"arenaId", player.arenaId},
                                                                {"enemyId", player.rival},
                                                                {"id", player.id},
                                                                {"result", true},
                                                                {"force", true}})};
    case 13: return {"arena/user/cost", ToJson(JsonMap{{"id", player.id}, {"point", 1}})};
    case 14:
    case 15: return {"activity/aliveActivity", ToJson(JsonMap{{"id", player.id}})};
    case 16:
    case 17: return {"activity/getActivityInfo", ToJson(JsonMap{{"userId", player.id}, {"activityId", "1"}})};
    case 18: return {"activity/loadActivityRank", ToJson(JsonMap{{"activityId", "1"}, {"count", 100}})};
    default:
        return {"activity/submitActivity",
                ToJson(JsonMap{{"activityId", "1"}, {"score", 1234.5}, {"userId", player.id}})};
    }
}

// 32 clients on loopback against a server that holds 10,000 players, for ten seconds of mixed requests.
void MixedRequests(benchmark::State& state)
{
    const TempFolder data(std::filesystem::temp_directory_path());
    // A Saturday morning, when the world boss is open.
    ServerOptions options{
        .database = data.Path() / "server.db", .clock = [] { return int64_t(1798869600); }, .threads = clients * 2};
    {
        // The scope is needed only while the rules load, and ends before the server is made. The
        // clock above returns a constant, so the server's time does not move during the run.
        const ServiceScope scope;
        options.rules = ServerRules::Load();
    }
    GameServer server(std::move(options));

    std::vector<Player> stored;
    for (int i = 0; i < players; ++i) {
        // Asking the service directly spares the set-up 10,000 HTTP round trips, and none of it is
        // timed.
        const std::string answer = server.Service().Answer(
            "arena/user/register",
            Request::FromJson(ToJson(JsonMap{{"id", ""}, {"name", fmt::format("Player {}", i)}, {"level", i % 60}})),
            false);
        const Value body = Value::ParseJson(answer);
        // The id and the arena are the server's choice, so they are read from its answer; later
        // requests must name them exactly.
        stored.push_back({body.Find("id")->text, body.Find("arenaId")->text});
    }
    // Remembers one robot per arena, so the ranking is fetched once for an arena rather than once
    // for each of its players. Where no robot is found the entry stays empty, and the arena's next
    // player asks again.
    std::map<std::string, std::string> rivals;
    for (Player& player : stored) {
        std::string& rival = rivals[player.arenaId];
        if (rival.empty()) {
            const Value ranking = Value::ParseJson(server.Service().Answer(
                "arena/user/rankingList",
                Request::FromJson(ToJson(JsonMap{{"arenaId", player.arenaId}, {"id", player.id}})), false));
            for (const Value& row : ranking.Find("rankList")->items)
                if (row.Find("player")->text == "false")
                    rival = row.Find("id")->text;
        }
        player.rival = rival;
    }

    for (auto _ : state) {
        // Each client appends to a list of its own, so no lock is needed. The outer vector gets
        // its full size before the threads start and must not be resized while they run; the
        // failure count is shared and therefore atomic.
        std::vector<std::vector<double>> latencies(clients);
        std::atomic<int> failures = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        {
            // A jthread joins when destroyed, so the end of this block waits for every client. The
            // lists may be read only after it.
            std::vector<std::jthread> threads;
            for (int client = 0; client < clients; ++client)
                threads.emplace_back([&, client] {
                    // Seeding with the client's number gives each client its own sequence of
                    // players and requests, the same in each run.
                    std::mt19937 random(client);
                    httplib::Client http("127.0.0.1", server.Port());
                    // Without this, small writes could be held back until earlier ones are
                    // acknowledged, and that delay would show up as server latency.
                    http.set_tcp_nodelay(true);
                    http.set_keep_alive(true);
                    // The deadline is checked between requests only: one begun just before it is
                    // finished and counted.
                    while (std::chrono::steady_clock::now() < end) {
                        const Player& player = stored[random() % stored.size()];
                        const auto [path, body] = NextRequest(player, random);
                        // The clock starts after the body is built, so only the round trip is
                        // measured. Failed requests leave a latency too.
                        const auto began = std::chrono::steady_clock::now();
                        const auto answer = http.Post("/api/" + path, body, "application/json");
                        latencies[size_t(client)].push_back(
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                                .count());
                        if (!answer || answer->status != 200)
                            ++failures;
                    }
                });
        }
        std::vector<double> all;
        for (const auto& some : latencies)
            all.insert(all.end(), some.begin(), some.end());
        std::ranges::sort(all);
        state.counters["requests/s"] = double(all.size()) / seconds;
        // The list is sorted, so a percentile is a position: of 20,000 latencies, the median is at
        // index 10,000 and p99 at 19,800, with 199 after it.
        state.counters["p50 ms"] = all[all.size() / 2];
        state.counters["p99 ms"] = all[all.size() * 99 / 100];
        state.counters["max ms"] = all.back();
        state.counters["failures"] = failures.load();
    }
}

// The work happens in other threads while this one waits, so its processor time would say nothing;
// one iteration already lasts the full ten seconds.
BENCHMARK(MixedRequests)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// With 32 clients each waiting for its answer, 2000 requests a second leave 16 ms on average for
// one request.
const bool targets = Targets::Set({
    {"MixedRequests", "requests/s", Target::Bound::AtLeast, 2000, "/s"},
    {"MixedRequests", "p99 ms", Target::Bound::AtMost, 50, "ms"},
});

} // namespace
