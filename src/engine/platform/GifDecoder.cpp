/*
 * Decodes a GIF with giflib into frames of palette indices, and paints them in turn onto an RGBA
 * canvas when asked. GifReader goes through the records in file order: a graphics control is kept
 * until the next frame takes it, and only a file that gets to its terminator gives an image.
 * GifDecodeJob runs this on a worker thread, which writes image first and then sets done;
 * TakeImage touches image only after it has seen done.
 */
#include "engine/platform/GifDecoder.h"

#include "engine/platform/Clock.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <utility>

namespace {

constexpr int maxSide = 4096;
constexpr size_t maxFrames = 4096;
// Counted over all frames together: 268435456 pixels, which at a byte each are 256 MiB.
constexpr size_t maxPixels = 256 << 20;
constexpr size_t bytesPerPixel = 4;
constexpr GraphicsControlBlock noControl{.TransparentColor = NO_TRANSPARENT_COLOR};

bool IsSaneSize(int width, int height)
{
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

// Walks the records of one file. Each step answers whether it went well.
class GifReader {
public:
    GifReader(std::string_view bytes, GifDetail detail, const std::atomic<bool>* abandon)
        : unread(bytes), detail(detail), abandon(abandon), file(DGifOpen(this, &Supply, nullptr))
    {
    }

    std::optional<GifImage> Read()
    {
        if (!file || !IsSaneSize(file->SWidth, file->SHeight))
            return std::nullopt;
        GifImage image{file->SWidth, file->SHeight};
        GifRecordType record{};
        // The record is read before the count is checked, so a file of 4096 frames still gets to
        // its terminator, while one frame more ends the loop without an image.
        while (DGifGetRecordType(file.get(), &record) && image.frames.size() <= maxFrames) {
            if (record == TERMINATE_RECORD_TYPE)
                return image.frames.empty() ? std::nullopt : std::optional(std::move(image));
            if (!(record == EXTENSION_RECORD_TYPE ? ReadExtension() : ReadFrame(image.frames.emplace_back())))
                break;
        }
        return std::nullopt;
    }

private:
    struct Closer {
        void operator()(GifFileType* opened) const { DGifCloseFile(opened, nullptr); }
    };

    static int Supply(GifFileType* file, GifByteType* to, int wanted)
    {
        std::string_view& unread = static_cast<GifReader*>(file->UserData)->unread;
        const size_t count = unread.copy(reinterpret_cast<char*>(to), wanted);
        unread.remove_prefix(count);
        return static_cast<int>(count);
    }

    bool ReadExtension()
    {
        int code = 0;
        GifByteType* block = nullptr;
        if (!DGifGetExtension(file.get(), &code, &block))
            return false;
        if (code == GRAPHICS_EXT_FUNC_CODE && block && !DGifExtensionToGCB(block[0], block + 1, &control))
            return false;
        // The remaining blocks must be read as well, or the next record would be looked for in the
        // middle of this one.
        while (block)
            if (!DGifGetExtensionNext(file.get(), &block))
                return false;
        return true;
    }

    bool ReadFrame(GifFrame& frame)
    {
        if (!DGifGetImageDesc(file.get()))
            return false;
        const GifImageDesc& patch = file->Image;
        const ColorMapObject* colors = patch.ColorMap ? patch.ColorMap : file->SColorMap;
        if (!colors || !IsSaneSize(patch.Width, patch.Height))
            return false;
        pixelCount += static_cast<size_t>(patch.Width) * patch.Height;
        if (pixelCount > maxPixels)
            return false;
        // Taken out, since a control counts for one frame: the next starts from noControl unless
        // it brings its own.
        const GraphicsControlBlock own = std::exchange(control, noControl);
        // The frame keeps its size of 0 by 0, so ForEachPixel later finds nothing to paint.
        if (detail == GifDetail::SizeOnly)
            return SkipPixels();

        frame = {patch.Left, patch.Top, patch.Width, patch.Height};
        if (own.DisposalMode == DISPOSE_BACKGROUND)
            frame.disposal = GifFrame::Disposal::Clear;
        else if (own.DisposalMode == DISPOSE_PREVIOUS)
            frame.disposal = GifFrame::Disposal::Restore;
        // Room for every index, so that one beyond the file's colours is merely transparent.
        frame.palette.resize(256);
        // The transparent index keeps its zeroed entry, whose opacity of 0 leaves the canvas as it
        // was.
        for (int index = 0; index < colors->ColorCount; ++index)
            if (const GifColorType& color = colors->Colors[index]; index != own.TransparentColor)
                frame.palette[index] = {color.Red, color.Green, color.Blue, 255};
        frame.indices.resize(static_cast<size_t>(frame.width) * frame.height);
        if (!patch.Interlace)
            return ReadRows(frame, 0, 1);
        // Interlaced rows come in four passes; with 10 rows these are 0 and 8, then 4, then 2 and
        // 6, then 1, 3, 5, 7 and 9.
        return ReadRows(frame, 0, 8) && ReadRows(frame, 4, 8) && ReadRows(frame, 2, 4) && ReadRows(frame, 1, 2);
    }

    bool ReadRows(GifFrame& frame, int first, int step)
    {
        for (int row = first; row < frame.height; row += step)
            if ((abandon && *abandon) || !DGifGetLine(file.get(), &frame.indices[row * frame.width], frame.width))
                return false;
        return true;
    }

    bool SkipPixels()
    {
        int codeSize = 0;
        GifByteType* block = nullptr;
        // The compressed blocks are stepped over without unpacking them; a null block marks the
        // end of the frame.
        if (!DGifGetCode(file.get(), &codeSize, &block))
            return false;
        while (block)
            if (!DGifGetCodeNext(file.get(), &block))
                return false;
        return true;
    }

    // Must be declared before file, because opening the file already reads its header through
    // Supply, which takes from here.
    std::string_view unread;
    GifDetail detail;
    const std::atomic<bool>* abandon;
    std::unique_ptr<GifFileType, Closer> file;
    GraphicsControlBlock control = noControl;
    size_t pixelCount = 0;
};

// Visits the pixels of a patch that lie on the canvas, with the place of each in the canvas's bytes and its colour.
template <class Visit>
void ForEachPixel(const GifImage& image, const GifFrame& frame, Visit visit)
{
    // A patch may reach past the canvas: at left 8 with width 4 on a canvas 10 wide, 2 columns are
    // left. When it lies wholly outside, the result is 0 or less and the loops do not run.
    const int columns = std::min(frame.width, image.width - frame.left);
    const int rows = std::min(frame.height, image.height - frame.top);
    // On a canvas 10 wide, row 1 and column 2 give the place (10 + 2) * 4 = 48. The indices are
    // stepped by the full patch width, also when columns are cut off.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            visit(((frame.top + y) * image.width + frame.left + x) * bytesPerPixel,
                  frame.palette[frame.indices[y * frame.width + x]]);
}

} // namespace

void GifImage::ForEachFrame(const std::function<void(int, std::span<const uint8_t>)>& visit) const
{
    std::vector<uint8_t> canvas(bytesPerPixel * width * height), before;
    int index = 0;
    for (const GifFrame& frame : frames) {
        // Saved before painting, as the next frame must start from a canvas without this patch.
        if (frame.disposal == GifFrame::Disposal::Restore)
            before = canvas;
        ForEachPixel(*this, frame, [&](size_t place, const auto& color) {
            if (color.back() != 0)
                std::memcpy(&canvas[place], color.data(), bytesPerPixel);
        });
        visit(index++, canvas);
        if (frame.disposal == GifFrame::Disposal::Restore)
            canvas.swap(before);
        else if (frame.disposal == GifFrame::Disposal::Clear)
            ForEachPixel(*this, frame,
                         [&](size_t place, const auto&) { std::memset(&canvas[place], 0, bytesPerPixel); });
    }
}

std::optional<GifImage> GifDecoder::Decode(std::string_view bytes, GifDetail detail, const std::atomic<bool>* abandon)
{
    try {
        return GifReader(bytes, detail, abandon).Read();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

GifDecodeJob::GifDecodeJob(std::string bytes, GifDetail detail)
    : worker([this, bytes = std::move(bytes), detail] {
          image = GifDecoder::Decode(bytes, detail, &abandoned);
          // Release pairs with the acquire in IsDone: a thread that sees true also sees the
          // finished image. It must stay after the write to image.
          done.store(true, std::memory_order_release);
          done.notify_one();
      })
{
}

bool GifDecodeJob::IsDone() const
{
    if (Clock::IsStepped())
        done.wait(false, std::memory_order_acquire);
    return done.load(std::memory_order_acquire);
}

std::optional<GifImage> GifDecodeJob::TakeImage()
{
    if (!IsDone())
        throw std::logic_error("a GIF was taken before it was decoded");
    // The worker may have finished before the job was abandoned; its image is dropped all the
    // same.
    if (abandoned)
        image.reset();
    return std::exchange(image, std::nullopt);
}
