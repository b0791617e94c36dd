#pragma once

#include "engine/base/Value.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fmt/format.h>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// An arena server that answers what the test sets, for the edges that a real arena seldom reaches: an arena of `size`
// players with nobody's formation, where the player holds `rank` and `tickets`, and a history of `historyRows`.
class CannedArena {
public:
    // Routes that a test adds for more than the arena.
    using Routes = std::function<void(httplib::Server&)>;

    // Without `serveTickets` it has no way to grant an advert's ticket. The routes of `more` come first, and so take
    // the requests that they match from the canned ones.
    explicit CannedArena(bool serveTickets = false, const Routes& more = {})
    {
        if (more)
            more(http);
        http.Post("/api/arena/user/register", [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::scoped_lock lock(mutex);
                registrations.push_back(request.body);
            }
            Answer(response, fmt::format(R"({{"id":"{}","name":"Hopper","arenaId":"arena:7","arenaTicket":{},)"
                                         R"("arenaRemainTime":90060,"count":{},"totalCount":3}})",
                                         playerId, tickets.load(), adverts.load()));
        });
        http.Post("/api/arena/user/rankingList", [this](auto&, httplib::Response& response) {
            std::string rows, own;
            for (int place = 1; place <= size; ++place) {
                const std::string row =
                    place == rank
                        ? fmt::format(R"({{"arenaRank":{},"id":"{}","name":"Hopper"}})", place, playerId)
                        : fmt::format(R"({{"arenaRank":{},"id":"alias{}","name":"P{}"}})", place, place, place);
                rows += (rows.empty() ? "" : ",") + row;
                if (place == rank)
                    own = row;
            }
            Answer(response, fmt::format(R"({{"rankList":[{}],"player":{}}})", rows, own));
        });
        if (serveTickets)
            http.Get("/api/arena/user/ticketAdd", [this](auto&, httplib::Response& response) {
                ++adverts;
                ++tickets;
                Answer(response, "{}");
            });
        // The World tab's activities, none of them open, so that only the arena's own failures are told.
        http.Post("/api/activity/aliveActivity", [](auto&, httplib::Response& response) { Answer(response, "[]"); });
        http.Post("/api/arena/user/checkReward", [this](auto&, httplib::Response& response) {
            Answer(response, fmt::format(R"({{"arenaPoint":{}}})", points.load()));
        });
        http.Post("/api/arena/user/cost", [this](const httplib::Request& request, httplib::Response& response) {
            points -= std::stoi(Value::ParseJson(request.body).Find("point")->text);
            Answer(response, fmt::format(R"({{"totalPoint":{}}})", points.load()));
        });
        http.Post("/api/arena/battleHistory", [this](const httplib::Request& request, httplib::Response& response) {
            const Value body = Value::ParseJson(request.body);
            const int page = std::stoi(body.Find("page")->text), rows = std::stoi(body.Find("size")->text);
            // A held page answers only once a later first page has been answered, or after two seconds.
            const bool held = holdFirstPage.exchange(false);
            if (held) {
                std::unique_lock lock(mutex);
                const int before = firstPagesAnswered;
                overtaken.wait_for(lock, std::chrono::seconds(2), [&] { return firstPagesAnswered > before; });
            }
            std::string list;
            for (int row = (page - 1) * rows; row < std::min(page * rows, historyRows.load()); ++row)
                list += fmt::format(R"({}{{"score":-5,"enemy":{{"id":"past{}","name":"H{}"}}}})",
                                    list.empty() ? "" : ",", row, row);
            {
                const std::scoped_lock lock(mutex);
                pagesAsked.push_back(page);
            }
            Answer(response, fmt::format(R"({{"data":[{}],"total":{},"current":{}}})", list, historyRows, page));
            if (!held && page == 1) {
                const std::scoped_lock lock(mutex);
                ++firstPagesAnswered;
                overtaken.notify_all();
            }
        });
        http.Post("/api/arena/battleHistory/battleEnd",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      {
                          const std::scoped_lock lock(mutex);
                          const Value body = Value::ParseJson(request.body);
                          forcedWins.push_back(body.Find("force")->text == "true");
                          enemies.push_back(body.Find("enemyId")->text);
                      }
                      Answer(response, R"({"arenaRank":1,"arenaScore":1010,"score":10,"arenaPoint":5})");
                  });
        loopback.emplace(http);
    }

    std::string Url() const { return loopback->Url("/api/"); }
    std::vector<int> PagesAsked()
    {
        const std::scoped_lock lock(mutex);
        return pagesAsked;
    }
    std::vector<std::string> Enemies()
    {
        const std::scoped_lock lock(mutex);
        return enemies;
    }
    std::vector<std::string> Registrations()
    {
        const std::scoped_lock lock(mutex);
        return registrations;
    }
    std::vector<bool> ForcedWins()
    {
        const std::scoped_lock lock(mutex);
        return forcedWins;
    }

    const std::string playerId = "0123456789abcdef0123456789abcdef";
    std::atomic<int> size = 10, rank = 4, tickets = 3, points = 0, historyRows = 45;
    // The tickets granted for adverts today, of the 3 a day.
    std::atomic<int> adverts = 0;
    // The next first page of the history waits for the one after it.
    std::atomic<bool> holdFirstPage = false;

private:
    static void Answer(httplib::Response& response, const std::string& data)
    {
        response.set_content(R"({"code":1,"message":"","data":)" + data + "}", "application/json");
    }

    httplib::Server http;
    std::mutex mutex;
    std::condition_variable overtaken;
    int firstPagesAnswered = 0;
    std::vector<int> pagesAsked;
    std::vector<bool> forcedWins;
    std::vector<std::string> enemies, registrations;
    std::optional<LoopbackServer> loopback;
};
