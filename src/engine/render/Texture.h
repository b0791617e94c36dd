#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <span>

// Pixels for drawing, top row first. A run that draws nothing can hold textures without a GL context.
class Texture {
public:
    enum class Format { Rgba, Alpha };

    // Transparent until written. Colours are not premultiplied; an Alpha texture is white.
    static std::shared_ptr<Texture> Create(glm::ivec2 size, Format format);

    glm::ivec2 Size() const { return size; }
    void Write(glm::ivec2 origin, glm::ivec2 extent, std::span<const uint8_t> pixels);

private:
    glm::ivec2 size{0};
};
