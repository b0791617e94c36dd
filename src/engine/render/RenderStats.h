#pragma once

#include "engine/base/Service.h"

#include <cstddef>

// What the last frame took to draw.
struct RenderStats {
    // For those that cannot reach the renderer. All zeros in a run that draws nothing.
    static RenderStats& Latest() { return Service<RenderStats>(); }

    int drawCalls = 0, triangles = 0;
    size_t textureBytes = 0;
};
