/*
 * Encodes frames as a GIF in memory, in two passes. The first counts the colours of all frames to
 * choose one palette; the second writes each frame as indices into it. giflib hands its output to
 * Append, which adds it to the string behind UserData, so that string must outlive the encoder.
 */
#include "bake/image/Gif.h"

#include "bake/image/Palette.h"

#include <algorithm>
#include <array>
#include <gif_lib.h>
#include <memory>
#include <stdexcept>

namespace {

// The palette is asked for at most 255 colours, which take indices 0 to 254 and leave this one
// free.
constexpr int clearIndex = 255;
// GIF delays are whole hundredths of a second, so a twelfth, 8.33, becomes 8.
constexpr int centisecondsPerSlot = 8;

bool IsClear(Pixel pixel)
{
    return pixel.a < 128;
}

// Calls visit(pixel, start, length) for each run of equal pixels; flat art has few.
template <class Visit>
void ForEachRun(const Image& image, Visit visit)
{
    // Runs go on across row ends, and an image without pixels has none.
    for (size_t start = 0, end = 0; start < image.pixels.size(); start = end) {
        while (end < image.pixels.size() && image.pixels[end] == image.pixels[start])
            ++end;
        visit(image.pixels[start], start, end - start);
    }
}

void Check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot encode a GIF");
}

int Append(GifFileType* gif, const GifByteType* bytes, int count)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    // giflib takes any other count than the one it passed as a failed write.
    return count;
}

void Close(GifFileType* gif)
{
    EGifCloseFile(gif, nullptr);
}

void PutEndlessLoop(GifFileType* gif)
{
    // Sub-block 1 holds a 16-bit repeat count, low byte first, where 0 means for ever.
    const GifByteType forever[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") &&
          EGifPutExtensionBlock(gif, sizeof forever, forever) && EGifPutExtensionTrailer(gif));
}

void PutFrame(GifFileType* gif, const GifFrame& frame, const Palette& palette)
{
    // Wiping the canvas after each frame keeps the last one from showing through clear pixels.
    // Three slots give a delay of 24.
    const GraphicsControlBlock control{DISPOSE_BACKGROUND, false, frame.slots * centisecondsPerSlot, clearIndex};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    std::vector<GifPixelType> indices(frame.image.pixels.size());
    ForEachRun(frame.image, [&](Pixel pixel, size_t start, size_t length) {
        std::fill_n(&indices[start], length, IsClear(pixel) ? clearIndex : palette.indexOf.at(RgbOf(pixel)));
    });
    // The control extension applies to the image that follows it, so it must be written first.
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) &&
          EGifPutImageDesc(gif, 0, 0, frame.image.width, frame.image.height, false, nullptr) &&
          EGifPutLine(gif, indices.data(), static_cast<int>(indices.size())));
}

} // namespace

std::string EncodeGif(const std::vector<GifFrame>& frames)
{
    Histogram histogram;
    // Of the pixels that become clear, the most opaque one wins.
    Pixel fringe; // the clear entry takes an edge's colour, since filtering blends it in
    for (const GifFrame& frame : frames)
        ForEachRun(frame.image, [&](Pixel pixel, size_t, size_t length) {
            if (!IsClear(pixel))
                histogram[RgbOf(pixel)] += length;
            else if (pixel.a > fringe.a)
                fringe = pixel;
        });
    const Palette palette = ChoosePalette(histogram, clearIndex);
    std::array<GifColorType, 256> colours;
    for (size_t i = 0; i < colours.size(); ++i) {
        const Pixel colour = i < palette.colours.size() ? palette.colours[i] : fringe;
        colours[i] = {colour.r, colour.g, colour.b};
    }
    const ColorMapObject map{colours.size(), 8, false, colours.data()};

    std::string bytes;
    std::unique_ptr<GifFileType, decltype(&Close)> gif(EGifOpen(&bytes, Append, nullptr), Close);
    Check(gif != nullptr);
    EGifSetGifVersion(gif.get(), true);
    // An empty list of frames throws std::out_of_range here. The first frame sets the canvas size.
    Check(EGifPutScreenDesc(gif.get(), frames.at(0).image.width, frames[0].image.height, 8, clearIndex, &map));
    PutEndlessLoop(gif.get());
    for (const GifFrame& frame : frames)
        PutFrame(gif.get(), frame, palette);
    gif.reset(); // writes the trailer
    return bytes;
}
