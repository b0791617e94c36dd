#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// One frame as the file has it: a patch of palette indices, to be painted over the frames before it.
struct GifFrame {
    enum class Disposal { Keep, Clear, Restore };

    int left = 0, top = 0, width = 0, height = 0;
    // What becomes of the patch before the next one is painted.
    Disposal disposal = Disposal::Keep;
    // RGBA. An entry without opacity paints nothing.
    std::vector<std::array<uint8_t, 4>> palette;
    std::vector<uint8_t> indices;
};

// A decoded GIF, kept at a byte a pixel.
struct GifImage {
    int width = 0, height = 0;
    std::vector<GifFrame> frames;

    // Shows each whole frame in turn: RGBA, top row first, all zeros where transparent. The pixels last for the call.
    void ForEachFrame(const std::function<void(int index, std::span<const uint8_t> rgba)>& visit) const;
};

enum class GifDetail {
    Pixels,
    // For a run that draws nothing: the size and the number of frames are right, and every frame is transparent.
    SizeOnly,
};

class GifDecoder {
public:
    // None for bytes that are no whole GIF of a sane size, or once `abandon` is set. Any thread may call it.
    static std::optional<GifImage> Decode(std::string_view bytes, GifDetail detail = GifDetail::Pixels,
                                          const std::atomic<bool>* abandon = nullptr);
};

// Decodes one GIF on a thread of its own. Destroying the job abandons it, and waits for at most one row of pixels.
class GifDecodeJob {
public:
    explicit GifDecodeJob(std::string bytes, GifDetail detail = GifDetail::Pixels);
    ~GifDecodeJob() { Abandon(); }

    // On the stepped clock it waits for the worker, so that the first call answers true.
    bool IsDone() const;
    // None when decoding failed or was abandoned. Throws until the job is done.
    std::optional<GifImage> TakeImage();
    void Abandon() { abandoned = true; }

private:
    std::optional<GifImage> image;
    std::atomic<bool> done = false, abandoned = false;
    // Last, so that it is joined before what it writes to is destroyed.
    std::jthread worker;
};
