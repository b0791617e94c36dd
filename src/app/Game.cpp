// The game in its window.

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameSettings.h"

#include <CLI/CLI.hpp>

namespace {

// An empty path or string means that the option was not given.
struct Arguments {
    std::filesystem::path data, content;
    std::string server;
    bool developer = false;
};

// Passes the window's calls on to the engine and the renderer. The engine is held by reference and
// must outlive this.
class WindowedGame : public WindowClient {
public:
    explicit WindowedGame(Engine& engine) : engine(engine) {}

    void Frame(float realDelta) override
    {
        engine.Frame(realDelta);
        if (Application::WantsToQuit())
            Window::RequestClose();
    }
    void Draw() override { renderer.Draw(); }
    void EnterBackground() override { engine.EnterBackground(); }
    void EnterForeground() override { engine.EnterForeground(); }

private:
    Engine& engine;
    Renderer renderer;
};

// The file is loaded first, so that the command line has the last word over it.
void ApplySettings(const Arguments& arguments)
{
    GameSettings& settings = GameSettings::Get();
    settings.Load(Settings::DefaultFile());
    if (!arguments.server.empty())
        settings.serverUrl = arguments.server;
    // The flag can turn developer mode on but not off: a settings file that has it on keeps it
    // without the flag.
    settings.developer |= arguments.developer;
    if (settings.developer)
        Log::SetPrintedLevel(LogLevel::Info);
    if (!arguments.data.empty())
        Files::SetDataFolder(arguments.data);
    if (!arguments.content.empty())
        Resources::AddOverrides(arguments.content);
}

// The engine comes first because it owns the services. The settings come before the lock, since
// --data changes which folder is to be locked. The lock is held until this returns.
void Play(const Arguments& arguments)
{
    Engine engine;
    ApplySettings(arguments);
    const InstanceLock lock(Files::DataFolder());

    Window window("Warren");
    Audio::OpenDevice();
    // Made after the window and so destroyed before it, together with the renderer inside.
    WindowedGame game(engine);
    Scenes::LoadNow("Boot");
    window.Run(game);
    engine.Quit();
    // A failure recorded during the run is thrown after the quit hooks, so that main logs it and
    // exits with 1.
    if (!Application::Failure().empty())
        throw std::runtime_error(Application::Failure());
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    CLI::App app("Warren: lead a people of rabbits through four ages.", "warren");
    app.set_version_flag("--version", "Warren " + std::string(Device::ApplicationVersion()));
    app.add_option("--data", arguments.data, "Keep the saves here, not in $XDG_DATA_HOME/warren")->type_name("DIR");
    app.add_option("--server", arguments.server, "Play on this game server")->type_name("URL");
    const auto developer = app.add_flag("--developer", arguments.developer, "Turn on the cheat buttons and the console");
    // `needs` looks at the command line: developer mode in the settings file does not allow
    // --content by itself.
    app.add_option("--content", arguments.content, "Try the tables and templates of this folder")
        ->type_name("DIR")
        ->needs(developer);
    // This macro returns from main on a bad command line, and also after printing the help or the
    // version, so nothing of the game has started by then.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(arguments);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
