#pragma once

#include "engine/base/Event.h"

// What happens to the program as a whole. Listeners are told in the order in which they were added.
class Application {
public:
    // True on going to the background, false on returning.
    static Event<bool>& OnPause();
    // Raised once, while everything still exists. No hook runs after it.
    static Event<>& OnQuit();
    // Raised last in every frame, once what was destroyed is freed.
    static Event<>& OnFrameEnd();
    // Whether a frame is under way, its end included. Going to the background and quitting come between frames.
    static bool InFrame();

    // Ends the run after this frame. A message marks a failure: the player is shown it and the exit code is not 0.
    static void Quit(std::string failure = {});
    static bool WantsToQuit();
    static const std::string& Failure();

private:
    friend class Engine;
    static void SetInFrame(bool inFrame);
};
