#include "game/core/BuiltInServer.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "game/core/GameSettings.h"
#include "game/core/Http.h"
#include "server/GameServer.h"

#include <atomic>
#include <climits>
#include <optional>

namespace {

struct Running {
    // The server's clock: the device's time at the game's latest request. The server's periods (the day's turn, the
    // boss's weekend) then follow the game's own clock, also where that is not the system's, and its threads read no
    // clock of the main thread's.
    std::atomic<int64_t> now = 0;
    std::optional<ServerRules> rules;
    std::unique_ptr<GameServer> server;
};

const ServerRules& Rules()
{
    std::optional<ServerRules>& rules = Service<Running>().rules;
    if (!rules)
        rules = ServerRules::Load();
    return *rules;
}

std::string Address()
{
    Running& running = Service<Running>();
    running.now = Clock::DeviceNow().ToUnixSeconds();
    std::unique_ptr<GameServer>& server = running.server;
    if (!server) {
        // One player needs few threads.
        server = std::make_unique<GameServer>(ServerOptions{.database = Files::DataFolder() / "server" / "server.db",
                                                            .robotTools = GameSettings::Get().developer,
                                                            .rules = Rules(),
                                                            .clock = [&running] { return running.now.load(); },
                                                            // Its robots follow the game's seed, like all else.
                                                            .seed = uint32_t(Random::Range(0, INT_MAX)),
                                                            .threads = 2});
    }
    return server->Url();
}

} // namespace

void BuiltInServer::Offer()
{
    // Reading the rules takes a few milliseconds, which the loading hides and the frame of the first request would
    // not. Rules that cannot be read are told of at that request, as the server then fails to start.
    if (GameSettings::Get().serverUrl.empty()) {
        try {
            Rules();
        } catch (const std::exception&) {
        }
    }
    Http::SetBuiltInServer([] {
        try {
            return Address();
        } catch (const std::exception& error) {
            Log::Error("the built-in server cannot start: {}", error.what());
            return std::string();
        }
    });
}
