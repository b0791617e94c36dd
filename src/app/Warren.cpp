// The game in its window.

#include "engine/Engine.h"
#include "engine/WindowedRun.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameSettings.h"

#include <CLI/CLI.hpp>

namespace {

struct Arguments {
    std::filesystem::path data;
    std::string server;
    bool developer = false;
};

void ApplySettings(const Arguments& arguments)
{
    GameSettings& settings = GameSettings::Get();
    settings.Load(Settings::DefaultFile());
    if (!arguments.server.empty())
        settings.serverUrl = arguments.server;
    settings.developer |= arguments.developer;
    if (settings.developer)
        Log::SetPrintedLevel(LogLevel::Info);
    if (!arguments.data.empty())
        Files::SetDataFolder(arguments.data);
}

void Play(const Arguments& arguments)
{
    Engine engine;
    ApplySettings(arguments);
    const InstanceLock lock(Files::DataFolder());
    RunInWindow(engine, "Warren", "Sprites/App/icon", [] { Scenes::LoadNow("Boot"); });
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    CLI::App app("Warren: lead a people of rabbits through four ages.", "warren");
    app.set_version_flag("--version", "Warren " + std::string(Device::ApplicationVersion()));
    app.add_option("--data", arguments.data, "Keep the saves here, not in $XDG_DATA_HOME/warren")->type_name("DIR");
    app.add_option("--server", arguments.server, "Play on this game server")->type_name("URL");
    app.add_flag("--developer", arguments.developer, "Turn on the cheat buttons and the console");
    CLI11_PARSE(app, argc, argv);

    try {
        Play(arguments);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
