#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;
struct SDL_TouchFingerEvent;

// Turns a window's events into what Input is fed, and switches input methods on for text fields.
class WindowInput {
public:
    // Call before SDL's video starts.
    static void SetHints();

    // In the desktop's own units, each of which is several pixels on a dense display.
    void SetWindowSize(glm::ivec2 size) { windowSize = glm::max(size, 1); }
    void Feed(const SDL_Event& event);
    // Call after each frame.
    void FollowTyping();

private:
    Vec2 MousePoint(int x, int y) const;
    void FeedFinger(const SDL_TouchFingerEvent& event);

    Vec2 windowSize{1};
    // The system's number for the finger that is each touch, or none while that touch is free.
    std::vector<std::optional<int64_t>> fingers;
    std::optional<Rect> typingArea;
};
