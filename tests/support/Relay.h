#pragma once

#include "engine/base/JsonMap.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

// Passes a game's requests on to a server on this machine, and can lose one in flight: the next request of a path is
// held before it reaches the server, or once the server has answered it and before the answer goes back. A held
// request waits until Release, and is then dropped, as when the game was killed meanwhile.
class Relay {
public:
    enum class Hold { BeforeTheServer, AfterTheServer };

    explicit Relay(int serverPort) : serverPort(serverPort)
    {
        const auto pass = [this](const httplib::Request& request, httplib::Response& response) {
            Pass(request, response);
        };
        http.Get("/(.*)", pass).Post("/(.*)", pass);
        loopback.emplace(http);
    }
    ~Relay()
    {
        Release();
        loopback.reset();
    }

    std::string Url() const { return loopback->Url("/api/"); }

    // The next request of `path`, such as "/api/redeem/use". `arrived` runs on the relay's thread as soon as it comes,
    // with its body (a GET's query as an object of texts), before Holds answers true.
    void HoldNext(std::string path, Hold where, std::function<void(const std::string&)> arrived = {})
    {
        const std::scoped_lock guard(lock);
        holding = Holding{std::move(path), where, std::move(arrived)};
    }
    // Whether the held request has come, and got so far, within `realSeconds`.
    bool Holds(double realSeconds)
    {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, std::chrono::duration<double>(realSeconds), [this] { return held; });
    }
    void Release()
    {
        {
            const std::scoped_lock guard(lock);
            released = true;
        }
        changed.notify_all();
    }

private:
    struct Holding {
        std::string path;
        Hold where;
        std::function<void(const std::string&)> arrived;
    };

    void Pass(const httplib::Request& request, httplib::Response& response)
    {
        std::optional<Hold> hold;
        std::function<void(const std::string&)> arrived;
        {
            const std::scoped_lock guard(lock);
            if (holding && holding->path == request.path) {
                hold = holding->where;
                arrived = std::move(holding->arrived);
                holding.reset();
            }
        }
        if (arrived)
            arrived(request.method == "GET" ? QueryOf(request) : request.body);
        if (hold == Hold::BeforeTheServer)
            return Wait(response);
        httplib::Client server("127.0.0.1", serverPort);
        const httplib::Result answer = request.method == "GET"
                                           ? server.Get(request.target)
                                           : server.Post(request.path, request.body, "application/json");
        if (hold == Hold::AfterTheServer)
            return Wait(response);
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        response.set_content(answer->body, "application/json");
    }

    static std::string QueryOf(const httplib::Request& request)
    {
        JsonMap query;
        for (const auto& [key, value] : request.params)
            query[key] = value;
        return ToJson(query);
    }

    // Until released; what the game is told then does not matter, since it is gone.
    void Wait(httplib::Response& response)
    {
        std::unique_lock guard(lock);
        held = true;
        changed.notify_all();
        changed.wait(guard, [this] { return released; });
        response.status = 502;
    }

    int serverPort;
    std::mutex lock;
    std::condition_variable changed;
    std::optional<Holding> holding;
    bool held = false, released = false;
    httplib::Server http;
    std::optional<LoopbackServer> loopback;
};
