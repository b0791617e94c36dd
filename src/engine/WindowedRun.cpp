/*
 * Sets up the window, sound and renderer around an existing engine and runs it to the end. The
 * window calls the client, which passes frames and focus changes to the engine and drawing to the
 * renderer.
 */
#include "engine/WindowedRun.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

namespace {

class EngineClient : public WindowClient {
public:
    explicit EngineClient(Engine& engine) : engine(engine) {}

    void Frame(float realDelta) override
    {
        engine.Frame(realDelta);
        // Asked after the frame, so a quit requested during it closes the window at once.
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

} // namespace

void RunInWindow(Engine& engine, const std::string& title, std::string_view icon, const Action& begin)
{
    Font::Require();
    Window window(title);
    if (const auto file = Resources::Find(icon, ".png")) {
        const Bitmap picture = Bitmap::LoadPng(*file);
        window.SetIcon(picture.size, {picture.Bytes(), picture.pixels.size() * sizeof(Bitmap::Pixel)});
    }
    Audio::OpenDevice();

    // Holds the renderer, so it is made after the window and destroyed before it.
    EngineClient client(engine);
    begin();
    window.Run(client);
    // An exception from `begin` or a frame skips this, and the quit hooks do not run.
    engine.Quit();
    if (!Application::Failure().empty())
        throw std::runtime_error(Application::Failure());
}
