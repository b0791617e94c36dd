#pragma once

#include "bake/image/Image.h"

#include <unordered_map>

// How many pixels have each colour, by 0xRRGGBB.
using Histogram = std::unordered_map<uint32_t, uint32_t>;

inline uint32_t RgbOf(Pixel pixel)
{
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

// A few colours that stand in for many. A colour always gets the same stand-in, so nothing flickers between frames.
struct Palette {
    std::vector<Pixel> colours;
    std::unordered_map<uint32_t, uint8_t> indexOf; // for every colour of the histogram
};

Palette ChoosePalette(const Histogram& histogram, size_t size);
