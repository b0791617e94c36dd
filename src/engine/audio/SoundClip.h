#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A baked sound. Only its header is read here; the sound device reads the samples when it first plays them.
struct SoundClip {
    // The clip at a resource path such as "Sound/Coin", or null. It is read once and lasts as long as the run.
    static const SoundClip* Load(std::string_view path);

    std::string name;   // "Coin"
    float duration = 0; // seconds
    std::filesystem::path file;
};
