#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The file beside the recipes that holds their instruments. It is no sound itself, and every sound depends on it.
inline constexpr const char* InstrumentsFileName = "instruments.yaml";

// Synthesises an effect or a score (see docs/sound.md) as a 16-bit WAV file, the same one every time. Safe to call from
// several threads. A bad recipe throws std::runtime_error with "file:line: field: what".
std::vector<uint8_t> BakeSound(const std::filesystem::path& source);
