/*
 * Finds sounds by resource path and caches them with their length, which is read from the header
 * without loading the samples. Audio uses that length to decide when a playback ends.
 */
#include "engine/audio/SoundClip.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Service.h"

#include <fstream>
#include <map>

namespace {

// Map entries do not move, so the pointers that Load hands out survive later additions.
struct ClipCache {
    std::map<std::string, SoundClip, std::less<>> clips;
};

// Baked sounds have the plain 44-byte header: the format, then the samples.
std::optional<float> ReadDuration(const std::filesystem::path& file)
{
    std::string header(44, '\0');
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()) || !header.starts_with("RIFF") ||
        header.substr(8, 8) != "WAVEfmt " || header.substr(36, 4) != "data")
        return std::nullopt;
    const auto numberAt = [&](size_t offset) {
        // Little-endian, so it reads from the last byte down: 68, 172, 0, 0 gives 172 * 256 + 68 =
        // 44100.
        double number = 0;
        for (size_t i = 4; i-- > 0;)
            number = number * 256 + static_cast<unsigned char>(header[offset + i]);
        return number;
    };
    const double bytesPerSecond = numberAt(28), bytes = numberAt(40);
    if (bytesPerSecond == 0 || bytes == 0)
        return std::nullopt;
    // 88200 bytes at 176400 a second last 0.5 seconds.
    return static_cast<float>(bytes / bytesPerSecond);
}

} // namespace

const SoundClip* SoundClip::Load(std::string_view path)
{
    auto& clips = Service<ClipCache>().clips;
    if (const auto found = clips.find(path); found != clips.end())
        return &found->second;
    const auto file = Resources::Find(path, ".wav");
    // Failures are not cached: a later call looks for the file again.
    if (!file)
        return nullptr;
    const std::optional<float> duration = ReadDuration(*file);
    if (!duration) {
        Log::Error("{}: not a baked sound", file->string());
        return nullptr;
    }
    return &clips.emplace(path, SoundClip{file->stem().string(), *duration, *file}).first->second;
}
