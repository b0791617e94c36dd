/*
 * Drives one frame of the game through the services in a fixed order: clock and input, scenes and
 * pointer, physics steps, updates and tweens, late updates and layout, then the end-of-frame hook
 * and sound. Pausing and quitting go out through the hooks of Application.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/motion/Tweener.h"
#include "engine/physics/Physics.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

Engine::~Engine()
{
    // The services are a member, so they are still alive while this body runs.
    Tweener::Current().Close();
    World::Current().Clear();
}

void Engine::Frame(double realDelta)
{
    World& world = World::Current();
    Application::SetInFrame(true);
    // The destructor clears the mark even if something in the frame throws.
    const struct FrameEnds {
        ~FrameEnds() { Application::SetInFrame(false); }
    } frameEnds;
    Time::BeginFrame(realDelta);
    Input::BeginFrame();
    Scenes::Update();
    Canvas::FitToScreen();
    Pointer::Update();
    HttpClient::Update();

    // A frame may hold no fixed step or several.
    while (Time::TakeFixedStep()) {
        Physics::BeginStep();
        world.FixedUpdate();
        Physics::FinishStep();
    }

    world.Update();
    Tweener::Current().Update();
    Physics::MoveWalkers();

    world.LateUpdate();
    Layout::RebuildNow();

    world.EndFrame();
    Application::OnFrameEnd()();
    Audio::Update(float(realDelta));
}

void Engine::EnterBackground()
{
    Application::OnPause()(true);
    Audio::Suspend();
}

void Engine::EnterForeground()
{
    Audio::Resume();
    Application::OnPause()(false);
}

void Engine::Quit()
{
    // The flag is set before the hook runs, so a second call, even from the hook, does nothing.
    if (!std::exchange(hasQuit, true))
        Application::OnQuit()();
}
