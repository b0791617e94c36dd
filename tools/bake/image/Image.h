#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels with straight alpha, row by row from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool operator==(const Image&) const = default;
};

// Draws plain SVG at a size in pixels, which is rounded.
Image RenderSvg(const std::string& svg, double width, double height);

// Gives clear pixels the colour of the nearest drawn one, so that filtering leaves no dark fringe.
void BleedColour(Image& image);

// The image without its clear margins.
Image Trimmed(const Image& image);

// Lays an image over an opaque one that has room for it.
void Paste(Image& onto, const Image& image, int left, int top);

std::string EncodePng(const Image& image);
