#pragma once

#include "server/GameServer.h"

#include <atomic>

// A game server of its own on a free loopback port, for a test or a tour: its database lies in `folder` and its clock
// is whatever its owner sets. Its players' day is UTC.
class ClockedServer {
public:
    // Friday 2027-01-01 12:00 UTC, the day before the world boss opens.
    static constexpr int64_t friday = 1798804800, hour = 3600, day = 24 * hour;

    // The rules are read from the content, which needs the game's services.
    ClockedServer(const std::filesystem::path& folder, ServerRules rules, int64_t start = friday);

    // The content's rules, read outside any game.
    static ServerRules ShippedRules();

    // The address to give the game, ending in "/api/".
    std::string Url() const { return server->Url(); }
    GameServer& Server() { return *server; }

    std::atomic<int64_t> now;

private:
    std::unique_ptr<GameServer> server;
};
