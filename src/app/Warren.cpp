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
#include "game/warmap/editor/MapEditorStart.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

struct Arguments {
    std::filesystem::path data;
    std::string server;
    bool developer = false;
    // With a file, the program is the war map editor.
    MapEditorRequest mapEditor;
};

// Values from the command line are laid over the loaded file, and an option left out leaves the
// file's value standing. Developer mode is on if either of them asks for it.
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

// The data folder is settled by ApplySettings before it is locked, and stays locked until the run
// is over. The first scene loads from the callback, when the window is already open.
void Play(const Arguments& arguments)
{
    Engine engine;
    ApplySettings(arguments);
    const InstanceLock lock(Files::DataFolder());
    RunInWindow(engine, "Warren", "Sprites/App/icon", [] { Scenes::LoadNow("Boot"); });
}

// Takes the same lock as the game, on the same data folder. The request is handed over before the
// editor's scene loads. Capturing the arguments by reference is enough, because RunInWindow calls
// the lambda before it returns.
void EditMap(const Arguments& arguments)
{
    Engine engine;
    ApplySettings(arguments);
    const InstanceLock lock(Files::DataFolder());
    RunInWindow(engine, "Warren map editor", "Sprites/App/icon", [&arguments] {
        PrepareMapEditor(arguments.mapEditor);
        Scenes::LoadNow("MapEditor");
    });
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
    // A reference into `arguments`, so what the parser writes through it reaches EditMap.
    MapEditorRequest& map = arguments.mapEditor;
    auto* editor = app.add_option("--map-editor", map.file, "Lay out the war map of this text file")->type_name("FILE");
    // The options for a new map are refused without --map-editor, and PositiveNumber turns away 0
    // and below.
    app.add_option("--rows", map.rows, "A new map's rows")->needs(editor)->check(CLI::PositiveNumber);
    app.add_option("--columns", map.columns, "A new map's columns")->needs(editor)->check(CLI::PositiveNumber);
    app.add_option("--map-type", map.mapType, "A new map's picture folder")->needs(editor)->check(CLI::PositiveNumber);
    app.add_option("--language", map.language, "The map editor's language: EN, ZH_CN or ZH_HK")
        ->needs(editor)
        ->check(CLI::IsMember({"EN", "ZH_CN", "ZH_HK"}));
    CLI11_PARSE(app, argc, argv);
    // Checked before any settings are loaded, so the flag itself is required even where the
    // settings file turns developer mode on. The status 2 tells this refusal from a run that
    // failed, which gives 1.
    if (!map.file.empty() && !arguments.developer) {
        fmt::print(stderr, "The map editor is for developers: add --developer.\n");
        return 2;
    }

    try {
        // Without a map file the program is the game.
        if (map.file.empty())
            Play(arguments);
        else
            EditMap(arguments);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
