#include "game/core/BuiltInServer.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Files.h"
#include "game/core/GameSettings.h"
#include "game/core/Http.h"
#include "server/GameServer.h"

namespace {

struct Running {
    std::unique_ptr<GameServer> server;
};

std::string Address()
{
    std::unique_ptr<GameServer>& server = Service<Running>().server;
    if (!server) {
        // One player needs few threads, and connections that end with their request let the run end at once.
        server = std::make_unique<GameServer>(ServerOptions{.database = Files::DataFolder() / "server" / "server.db",
                                                            .robotTools = GameSettings::Get().developer,
                                                            .rules = ServerRules::Load(),
                                                            .threads = 2,
                                                            .requestsPerConnection = 1});
    }
    return server->Url();
}

} // namespace

void BuiltInServer::Offer()
{
    Http::SetBuiltInServer([] {
        try {
            return Address();
        } catch (const std::exception& error) {
            Log::Error("the built-in server cannot start: {}", error.what());
            return std::string();
        }
    });
}
