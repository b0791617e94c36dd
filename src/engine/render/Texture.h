#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

// Pixels for drawing, top row first. A run that draws nothing can hold textures without a GL context.
class Texture {
public:
    enum class Format { Rgba, Alpha };

    // Pixels that were written and have not reached the renderer yet.
    struct Patch {
        glm::ivec2 origin, extent;
        std::vector<uint8_t> pixels;
    };

    // Transparent until written. Colours are not premultiplied; an Alpha texture is white.
    static std::shared_ptr<Texture> Create(glm::ivec2 size, Format format);
    // A PNG file, which is read when it is drawn. It has no size and cannot be written.
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file);

    glm::ivec2 Size() const { return size; }
    Format GetFormat() const { return format; }
    const std::filesystem::path& File() const { return file; }

    // Throws when the area leaves the texture or the pixels do not fill it.
    void Write(glm::ivec2 origin, glm::ivec2 extent, std::span<const uint8_t> pixels);
    std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

private:
    glm::ivec2 size{0};
    Format format = Format::Rgba;
    std::filesystem::path file;
    std::vector<Patch> patches;
};
