/*
 * Holds the drawing surface's size and the frame rate aimed at, both kept at 1 or more because
 * other code divides by them.
 */
#include "engine/platform/Screen.h"

#include "engine/base/Service.h"

namespace {

struct ScreenState {
    glm::ivec2 size{750, 1334};
    int targetFrameRate = 60;
};

} // namespace

glm::ivec2 Screen::Size()
{
    return Service<ScreenState>().size;
}

void Screen::SetSize(glm::ivec2 pixels)
{
    Service<ScreenState>().size = glm::max(pixels, 1);
}

int Screen::TargetFrameRate()
{
    return Service<ScreenState>().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond)
{
    Service<ScreenState>().targetFrameRate = glm::max(framesPerSecond, 1);
}
