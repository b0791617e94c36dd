#include "Targets.h"
#include "engine/base/Service.h"
#include "server/GameServer.h"
#include "support/Certificate.h"
#include "support/ServerProcess.h"
#include "support/SlowClients.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Kind = SlowClients::Kind;

// Each sends a byte a second.
constexpr int slowClients = 256, asked = 20;

ServerOptions Options(const TempFolder& data, const Certificate& secure = {})
{
    // warren-server's threads.
    ServerOptions options{.database = data.Path() / "server.db",
                          .certificate = secure.certificate,
                          .privateKey = secure.key,
                          .threads = 64};
    const ServiceScope scope;
    options.rules = ServerRules::Load();
    return options;
}

// Beside slow clients that hold connections, `asked` requests of the game's, each on a connection of its own: how long
// the median and the slowest took, and how many of the slow clients were still connected when they were answered.
void Ask(benchmark::State& state, int port, Kind kind, bool secure)
{
    for (auto _ : state) {
        const SlowClients slow(port, kind, int(state.range(0)), 1s, 30s);
        // Let each take its connection and begin.
        std::this_thread::sleep_for(1500ms);
        std::vector<double> took;
        int failures = 0;
        for (int i = 0; i < asked; ++i) {
            std::unique_ptr<httplib::ClientImpl> client;
            if (secure) {
                auto tls = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
                tls->enable_server_certificate_verification(false);
                client = std::move(tls);
            } else {
                client = std::make_unique<httplib::ClientImpl>("127.0.0.1", port);
            }
            client->set_read_timeout(10s);
            const auto began = std::chrono::steady_clock::now();
            const auto answer = client->Post("/api/activity/aliveActivity", "{}", "application/json");
            took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
            failures += !answer || answer->status != 200;
        }
        std::ranges::sort(took);
        state.counters["p50 ms"] = took[took.size() / 2];
        state.counters["max ms"] = took.back();
        state.counters["failures"] = failures;
        state.counters["slow ones open"] = slow.Open();
    }
}

// Beside none, and beside 256 clients that trickle into a request's head, which they never end.
void BesideTricklingClients(benchmark::State& state)
{
    const TempFolder data(std::filesystem::temp_directory_path());
    GameServer server(Options(data));
    Ask(state, server.Port(), Kind::TricklingHead, false);
}

// Beside none, and beside 256 clients that connect to the HTTPS server and never begin their handshake.
void BesideSilentTlsClients(benchmark::State& state)
{
    const TempFolder data(std::filesystem::temp_directory_path());
    Certificate secure;
    if (!MakeCertificate(data.Path(), secure)) {
        state.SkipWithError("no certificate can be made");
        return;
    }
    GameServer server(Options(data, secure));
    Ask(state, server.Port(), Kind::Silent, true);
}

// How long warren-server takes to end after SIGTERM while 256 clients trickle into requests' heads and bodies.
void StopBesideTricklingClients(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder data(std::filesystem::temp_directory_path());
        ServerProcess process(WARREN_SERVER, data.Path());
        const SlowClients heads(process.port, Kind::TricklingHead, slowClients / 2, 1s, 30s);
        const SlowClients bodies(process.port, Kind::TricklingBody, slowClients / 2, 1s, 30s);
        std::this_thread::sleep_for(1500ms);
        const auto ended = process.Terminate(30s);
        state.counters["stop ms"] = ended ? ended->after.count() * 1000 : 30'000;
        state.counters["failures"] = !ended || !ended->succeeded;
    }
}

BENCHMARK(BesideTricklingClients)->Arg(0)->Arg(slowClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BesideSilentTlsClients)->Arg(0)->Arg(slowClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(StopBesideTricklingClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

const bool targets = Targets::Set({
    {"BesideTricklingClients/256", "max ms", Target::Bound::AtMost, 1000, "ms"},
    {"BesideSilentTlsClients/256", "max ms", Target::Bound::AtMost, 1000, "ms"},
    {"StopBesideTricklingClients", "stop ms", Target::Bound::AtMost, 3000, "ms"},
});

} // namespace
