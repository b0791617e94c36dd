/*
 * Writes tiny GIFs with giflib and checks what the decoder makes of them. MakeGif turns rows of
 * letters into a file, and Frames turns decoded pixels back into the same letters, so expected
 * frames can be read as text. The same sample then serves for damaged files and for the background
 * job.
 */
#include "engine/platform/GifDecoder.h"

#include "engine/base/Service.h"
#include "engine/platform/Clock.h"

#include <gif_lib.h>

namespace {

struct Patch {
    // May lie partly or wholly beyond the canvas, which is four pixels wide.
    int left;
    // One row: red, green, blue or "." for transparent.
    std::string pixels;
    // What happens to the canvas after this frame has been shown, as one of giflib's DISPOSE
    // values.
    int disposal;
};

// A GIF of four pixels by one.
std::string MakeGif(const std::vector<Patch>& patches)
{
    std::string bytes;
    // UserData is the string passed to EGifOpen. Returning the full count tells giflib that the
    // write succeeded.
    const auto append = [](GifFileType* file, const GifByteType* data, int count) {
        static_cast<std::string*>(file->UserData)->append(data, data + count);
        return count;
    };
    // The order matches the letters in "rgb.", whose positions become the colour indices. The
    // fourth is the transparent one, so its colour should never be seen.
    GifColorType colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
    const ColorMapObject palette{.ColorCount = 4, .BitsPerPixel = 2, .Colors = colors};
    GifFileType* file = EGifOpen(&bytes, append, nullptr);
    EGifPutScreenDesc(file, 4, 1, 8, 0, &palette);
    for (const Patch& patch : patches) {
        const GraphicsControlBlock control{.DisposalMode = patch.disposal, .TransparentColor = 3};
        GifByteType extension[4];
        // Applies to the image that follows, so it has to be written before that image's
        // description.
        EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, EGifGCBToExtension(&control, extension), extension);
        EGifPutImageDesc(file, patch.left, 0, patch.pixels.size(), 1, false, nullptr);
        for (const char pixel : patch.pixels)
            EGifPutPixel(file, std::string_view("rgb.").find(pixel));
    }
    EGifCloseFile(file, nullptr);
    return bytes;
}

std::vector<std::string> Frames(const GifImage& image)
{
    std::vector<std::string> frames;
    image.ForEachFrame([&](int, std::span<const uint8_t> rgba) {
        std::string& frame = frames.emplace_back();
        // Transparency is tested first, as the colour of a transparent pixel means nothing.
        for (size_t at = 0; at < rgba.size(); at += 4)
            frame += !rgba[at + 3] ? '.' : rgba[at] ? 'r' : rgba[at + 1] ? 'g' : 'b';
    });
    return frames;
}

std::string Sample()
{
    // The second frame shows "rggr" and is then undone to "rr.r". The third shows "br.r" and
    // clears its pixel, leaving ".r.r". Of the fourth only one pixel is on the canvas, giving
    // ".r.g", and the fifth misses it altogether.
    return MakeGif({{0, "rr.r", DISPOSE_DO_NOT},
                    {0, ".gg", DISPOSE_PREVIOUS},
                    {0, "b", DISPOSE_BACKGROUND},
                    {3, "ggg", DISPOSE_DO_NOT},
                    {9, "b", DISPOSE_BACKGROUND}});
}

TEST(GifDecoder, FramesFollowDisposalAndTransparencyAndStayOnTheCanvas)
{
    EXPECT_THAT(Frames(GifDecoder::Decode(Sample()).value()),
                testing::ElementsAre("rr.r", "rggr", "br.r", ".r.g", ".r.g"));
    // Without pixels there are still five frames of full size, all transparent.
    EXPECT_EQ(Frames(GifDecoder::Decode(Sample(), GifDetail::SizeOnly).value()), std::vector<std::string>(5, "...."));
}

TEST(GifDecoder, DamagedFilesFailOrStayWithinTheirBuffers)
{
    const std::string whole = Sample();
    // Every shortened file must fail, even one that lacks only its last byte.
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(GifDecoder::Decode(whole.substr(0, at))) << at;
        EXPECT_FALSE(GifDecoder::Decode(whole.substr(0, at), GifDetail::SizeOnly)) << at;
        for (const char noise : {'\x00', '\x07', '\xff'}) {
            std::string damaged = whole;
            damaged[at] = noise;
            // Some changes still leave a readable file, so success is allowed, but then each frame
            // must have exactly one pixel for each place on the canvas.
            if (const std::optional<GifImage> image = GifDecoder::Decode(damaged)) {
                EXPECT_THAT(Frames(*image), testing::Each(testing::SizeIs(image->width * image->height)));
            }
        }
    }
}

TEST(GifDecodeJob, IsDoneAtTheFirstPollOnTheSteppedClockAndMayOutliveTheRun)
{
    // Declared before run and so destroyed after it, with its result never fetched.
    GifDecodeJob neverCollected(Sample());
    ServiceScope run;
    Clock::UseStepped({});
    GifDecodeJob good(Sample()), bad("GIF89a"), abandoned(Sample());
    abandoned.Abandon();
    // There is no waiting loop here: the first question has to be answered with yes, for the
    // broken and the abandoned job too.
    ASSERT_TRUE(good.IsDone() && bad.IsDone() && abandoned.IsDone());
    EXPECT_EQ(good.TakeImage().value().frames.size(), 5u);
    EXPECT_FALSE(bad.TakeImage());
    EXPECT_FALSE(abandoned.TakeImage());
}

} // namespace
