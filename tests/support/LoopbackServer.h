#pragma once

#include <httplib.h>
#include <string>
#include <thread>

// Serves the routes of a server on a free port of this machine for as long as it exists.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server& server) : server(server), port(server.bind_to_any_port("127.0.0.1"))
    {
        if (port < 0)
            throw std::runtime_error("cannot listen on this machine");
        // An idle connection would hold up the end of the test.
        server.set_keep_alive_max_count(1);
        thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() { server.stop(); }

    std::string Url(const std::string& path, const std::string& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};
