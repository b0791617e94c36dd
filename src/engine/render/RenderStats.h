#pragma once

#include <cstddef>

// What the last frame took to draw.
struct RenderStats {
    int drawCalls = 0, triangles = 0;
    size_t textureBytes = 0;
};
