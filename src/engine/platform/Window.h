#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

// There is no display, or it cannot draw the game. The message is for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a window runs.
class WindowClient {
public:
    virtual ~WindowClient() = default;

    // Input has been fed and Screen is up to date; Input::BeginFrame is the client's to call. Time spent in the
    // background is no part of `realDelta`.
    virtual void Frame(float realDelta) = 0;
    virtual void Draw() = 0;
    // After the machine slept these two come together, and during the first the clocks still show when it fell asleep.
    virtual void EnterBackground() = 0;
    virtual void EnterForeground() = 0;
};

// The game's window and its OpenGL ES 3.0 context (24 bits of depth, 8 of stencil), which is current while it exists.
// It lives inside a ServiceScope, and what holds GL objects must end before it. The constructors throw WindowError.
class Window {
public:
    struct Offscreen {
        glm::ivec2 pixels;
    };

    // A resizable window in the shape of Screen::Size(), as tall as suits the display. From here on SIGTERM and SIGINT
    // count as closing it.
    explicit Window(const std::string& title);
    // A context that needs no display, and whose default framebuffer has exactly this size.
    explicit Window(Offscreen offscreen);
    ~Window();

    // RGBA, top row first.
    void SetIcon(glm::ivec2 size, std::span<const uint8_t> rgba);

    // Runs frames at Screen::TargetFrameRate, and none while minimised, until the window is closed. That can happen
    // in the background, and then EnterForeground is not called.
    void Run(WindowClient& client);
    // Makes Run return, as closing the window does. Any thread may call it.
    static void RequestClose();

    // Whether this run has a window other than an offscreen one.
    static bool IsOnDesktop();

private:
    struct Native;
    std::unique_ptr<Native> native;
};
