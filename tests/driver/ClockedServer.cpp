/*
 * Builds a game server that reads its time from `now`, so that storing a new value moves its
 * clock.
 */
#include "driver/ClockedServer.h"

#include "engine/base/Service.h"

ClockedServer::ClockedServer(const std::filesystem::path& folder, ServerRules rules, int64_t start) : now(start)
{
    // The clock keeps `this`, so `now` must outlive the server; being declared first, it is
    // destroyed last.
    server = std::make_unique<GameServer>(ServerOptions{.database = folder / "server.db",
                                                        .rules = std::move(rules),
                                                        .clock = [this] { return now.load(); },
                                                        .utcOffset = 0});
}

ServerRules ClockedServer::ShippedRules()
{
    const ServiceScope scope;
    return ServerRules::Load();
}
