#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

// RGBA pixels in memory, top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0)) : size(size), pixels(size_t(size.x) * size.y, fill) {}

    // These throw std::runtime_error.
    static Bitmap DecodePng(std::string_view bytes);
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels.data()); }

    void Premultiply();
    // Its sides must be even.
    Bitmap Halved() const;
    // A larger bitmap with this one `margin` from its top left corner, and the edge pixels repeated all around.
    Bitmap Extended(glm::ivec2 newSize, int margin) const;
    // The part of it whose top left corner is `corner`, which must lie wholly inside.
    Bitmap Cropped(glm::ivec2 corner, glm::ivec2 newSize) const;
    // The tiles in rows of `columns`, each in the space of the largest with a pixel of white all around it. Throws
    // std::runtime_error when there are none.
    static Bitmap Sheet(std::span<const Bitmap> tiles, int columns);

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};
