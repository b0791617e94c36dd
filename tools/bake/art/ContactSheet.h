#pragma once

#include "bake/image/Image.h"

#include <filesystem>

struct SheetOptions {
    std::vector<std::string> prefixes; // of resource paths or of files below art/; none means every picture
    double zoom = 1.5;
    int frames = 4;
};

// Draws pictures, or the parts of library files, side by side with their names, straight from their sources.
Image DrawContactSheet(const std::filesystem::path& content, const SheetOptions& options);
