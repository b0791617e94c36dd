// The game server for several players: `warren-server --listen HOST:PORT --data DIR`.

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace {

// Reads the command line, starts a game server with it and holds the process until SIGINT or
// SIGTERM arrives. The parsed arguments are turned into server options, with the rules loaded on
// the way, and redeem codes are added once the server object exists. Errors thrown during this are
// logged and end the process with status 1.
struct Arguments {
    std::string listen = "127.0.0.1:8080";
    std::filesystem::path data = "warren-server";
    std::filesystem::path certificate, key, codes;
    bool robotTools = false;
    int threads = 64;
    // Taken from ServerOptions so that the default lives in one place.
    int requestSeconds = ServerOptions{}.requestSeconds;
};

ServerOptions MakeOptions(const Arguments& arguments)
{
    ServerOptions options;
    // The last colon splits host from port, because an IPv6 host has colons of its own:
    // "[::1]:8080" gives "[::1]" and 8080, and the brackets are then dropped to leave "::1".
    const size_t colon = arguments.listen.rfind(':');
    if (colon == std::string::npos)
        throw std::runtime_error(fmt::format("--listen {}: give HOST:PORT", arguments.listen));
    options.host = arguments.listen.substr(0, colon);
    if (options.host.starts_with('[') && options.host.ends_with(']'))
        options.host = options.host.substr(1, options.host.size() - 2);
    // Throws when no number can be read here, which main reports like its other errors.
    options.port = std::stoi(arguments.listen.substr(colon + 1));
    options.database = arguments.data / "server.db";
    options.certificate = arguments.certificate;
    options.privateKey = arguments.key;
    options.robotTools = arguments.robotTools;
    options.threads = arguments.threads;
    options.requestSeconds = arguments.requestSeconds;
    {
        // The rules are content, and content is read on the main thread of a run.
        const ServiceScope scope;
        options.rules = ServerRules::Load();
    }
    return options;
}

void AddCodes(GameService& service, const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    std::vector<RedeemCode> codes;
    // The file name goes along with the text as a second string beside the content.
    FromJson(codes, text.str(), file.string());
    for (const RedeemCode& code : codes)
        service.AddRedeemCode(code);
    fmt::print("{} redeem codes offered\n", codes.size());
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    CLI::App app("The Warren game server.", "warren-server");
    app.add_option("--listen", arguments.listen, "Answer on this address (default 127.0.0.1:8080)")
        ->type_name("HOST:PORT");
    app.add_option("--data", arguments.data, "Keep the database in this folder")->type_name("DIR");
    auto* certificate = app.add_option("--certificate", arguments.certificate, "Speak HTTPS with this certificate")
                            ->type_name("PEM")
                            ->check(CLI::ExistingFile);
    auto* key =
        app.add_option("--key", arguments.key, "and this private key")->type_name("PEM")->check(CLI::ExistingFile);
    // Each option needs the other, so giving just one of the pair is a usage error.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--codes", arguments.codes, "Offer the redeem codes of this JSON list")->type_name("FILE");
    app.add_flag("--robot-tools", arguments.robotTools, "Answer the robot tools, to this machine only");
    app.add_option("--threads", arguments.threads, "Requests answered at once")->check(CLI::PositiveNumber);
    // The help text is formatted before parsing, while the field still holds its default.
    app.add_option("--request-seconds", arguments.requestSeconds,
                   fmt::format("Cut off a request that takes longer to arrive (default {})", arguments.requestSeconds))
        ->check(CLI::PositiveNumber);
    // Returns from main on a bad command line and also after --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // Block the signals before any thread starts, so that only sigwait takes them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    // New threads inherit this mask, so it must be set before the server is constructed.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    try {
        GameServer server(MakeOptions(arguments));
        if (!arguments.codes.empty())
            AddCodes(server.Service(), arguments.codes);
        fmt::print("Serving {}\n", server.Url());
        // Output to a pipe or file is buffered, and without the flush a program waiting for this
        // line might not see it while the server runs.
        std::fflush(stdout);
        int signal = 0;
        // Main sleeps here until one of the two signals comes. Leaving the block then destroys the
        // server, and main returns 0.
        sigwait(&stopping, &signal);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
