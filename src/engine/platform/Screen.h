#pragma once

#include "engine/base/Math.h"

// The surface that the game is drawn on. Screen points are pixels from its bottom left corner, y up.
class Screen {
public:
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static glm::ivec2 Size();
    static void SetSize(glm::ivec2 pixels);

    // The window waits between frames so as not to exceed it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};
