#pragma once

#include "server/GameService.h"

#include <filesystem>
#include <memory>
#include <string>

struct ServerOptions {
    // The SQLite file, made when it is missing.
    std::filesystem::path database;
    std::string host = "127.0.0.1";
    // 0 takes a free one.
    int port = 0;
    // Both, for HTTPS.
    std::filesystem::path certificate, privateKey;
    // Serves the robot tools of "arena/robot/", and then only to this machine.
    bool robotTools = false;
    ServerRules rules;
    // Seconds since 1970.
    GameService::Clock clock;
    // Seconds east of UTC of the players' day; by default this machine's.
    std::optional<int> utcOffset;
    // Of the robots' names, levels and scores; by default the system's randomness.
    std::optional<uint32_t> seed;
    // Requests answered at once, each on a thread of its own, and how many one connection may carry. Only a request
    // that has arrived whole takes a thread: connections that wait, send slowly or take their answer slowly hold
    // none. A game asks seldom, so by default a connection carries one request, and its answer tells the client to
    // close it.
    int threads = 8, requestsPerConnection = 1;
    // How long a connection may wait before it sends a request (each request, if it carries several).
    int keepAliveSeconds = 5;
    // How long a request may take to arrive whole, from its first byte; also the time that a TLS handshake may take,
    // and a client to take its answer. Whatever takes longer is cut off.
    int requestSeconds = 5;
};

// The game server on one address: it answers the envelope of the game, with HTTP status 200, below "/api/".
class GameServer {
public:
    // Opens the database and takes the port, and starts to answer. Throws DatabaseError or std::runtime_error.
    explicit GameServer(ServerOptions options);
    // Answers what it is answering, and stops.
    ~GameServer();

    // The base address, ending in "/api/".
    std::string Url() const;
    int Port() const { return port; }
    GameService& Service() { return *service; }

private:
    struct Http;

    ServerOptions options;
    std::unique_ptr<GameService> service;
    std::unique_ptr<Http> http;
    int port = 0;
};

// The players' offset from UTC here, in seconds.
int LocalUtcOffset();
