/*
 * Keeps the program's events and its wish to quit in one shared service state, which every
 * function here reaches afresh. Quit only records the wish, which is read through WantsToQuit and
 * Failure.
 */
#include "engine/scene/Application.h"

#include "engine/base/Service.h"

namespace {

struct ApplicationState {
    Event<bool> pause;
    Event<> quit, frameEnd;
    bool wantsToQuit = false, inFrame = false;
    std::string failure;
};

} // namespace

Event<bool>& Application::OnPause()
{
    return Service<ApplicationState>().pause;
}

Event<>& Application::OnQuit()
{
    return Service<ApplicationState>().quit;
}

Event<>& Application::OnFrameEnd()
{
    return Service<ApplicationState>().frameEnd;
}

bool Application::InFrame()
{
    return Service<ApplicationState>().inFrame;
}

void Application::SetInFrame(bool inFrame)
{
    Service<ApplicationState>().inFrame = inFrame;
}

void Application::Quit(std::string failure)
{
    auto& state = Service<ApplicationState>();
    state.wantsToQuit = true;
    // The first message that is not empty wins: a plain Quit can still be followed by a failure,
    // but a later failure does not replace an earlier one.
    if (state.failure.empty())
        state.failure = std::move(failure);
}

bool Application::WantsToQuit()
{
    return Service<ApplicationState>().wantsToQuit;
}

const std::string& Application::Failure()
{
    return Service<ApplicationState>().failure;
}
