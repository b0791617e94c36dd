#pragma once

#include "engine/base/Service.h"

// One run of the game: it owns every service, and knows the order of things within a frame. It needs no window.
class Engine {
public:
    Engine() = default;
    // Runs no hook and does not quit: ending a run without Quit is how a killed process leaves things.
    ~Engine();

    // Everything but drawing.
    void Frame(double realDelta);
    void EnterBackground();
    void EnterForeground();
    void Quit();

private:
    ServiceScope services;
    bool hasQuit = false;
};
