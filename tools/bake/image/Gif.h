#pragma once

#include "bake/image/Image.h"

struct GifFrame {
    Image image;
    int slots = 1; // twelfths of a second
};

// A looping GIF of whole frames with one palette. Pixels that are less than half opaque become clear.
std::string EncodeGif(const std::vector<GifFrame>& frames);
