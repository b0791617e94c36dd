/*
 * Draws SVG into an image and offers the steps that follow: filling clear pixels with colour,
 * trimming, pasting and PNG encoding. librsvg draws through cairo, whose pixels are premultiplied
 * by alpha, so RenderSvg straightens them before it returns; the other functions rely on straight
 * alpha. Failures of the libraries become std::runtime_error.
 */
#include "bake/image/Image.h"

#include <algorithm>
#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>
#include <png.h>
#include <stdexcept>

namespace {

[[noreturn]] void Raise(GError* error)
{
    // The text is copied before the error that owns it is freed, and its line breaks go so that
    // the message stays on one line.
    std::string message = error ? error->message : "out of memory";
    g_clear_error(&error);
    std::ranges::replace(message, '\n', ' ');
    throw std::runtime_error("cannot draw: " + message);
}

// Undoes the premultiplication, rounding to nearest: a channel of 64 at alpha 128 becomes (64 *
// 255 + 64) / 128 = 128. Alpha 0 returns early, since it would divide by zero.
Pixel Straightened(uint32_t argb)
{
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        const uint32_t value = argb >> shift & 255;
        return uint8_t(alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

} // namespace

Image RenderSvg(const std::string& svg, double width, double height)
{
    // A size that rounds to 0 is raised to one pixel, so there is always a canvas.
    Image image(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle)
        Raise(error);

    // Starts zeroed, which is fully clear. Cairo draws straight into this memory without owning
    // it, so it must outlive the surface.
    std::vector<uint32_t> canvas(image.pixels.size());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before the result is checked, so that a failure leaks neither, and before
    // the canvas is read, so that all drawing has reached it.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn)
        Raise(error);
    std::ranges::transform(canvas, image.pixels.begin(), Straightened);
    return image;
}

// Spreads breadth first from all coloured pixels at once, so the first colour to reach a pixel
// comes from the fewest steps away. The loop ends once every pixel has been queued; with no
// coloured pixel at all, the image stays as it is.
void BleedColour(Image& image)
{
    // Nearly clear pixels have lost most of their colour to rounding, so they are filled too.
    constexpr int faint = 3;
    std::vector<uint8_t> coloured(image.pixels.size());
    std::vector<int> queue;
    for (int i = 0; i < std::ssize(image.pixels); ++i)
        if ((coloured[i] = image.pixels[i].a > faint))
            queue.push_back(i);

    for (size_t next = 0; next < queue.size() && queue.size() < image.pixels.size(); ++next) {
        const int from = queue[next], x = from % image.width;
        // Left and right need their own edge test, since at width 4 the pixel before index 4 is
        // index 3, the end of the row above. Steps off the top or bottom fall outside the range
        // checked below.
        for (int to :
             {x > 0 ? from - 1 : -1, x + 1 < image.width ? from + 1 : -1, from - image.width, from + image.width}) {
            if (to < 0 || to >= std::ssize(image.pixels) || coloured[to])
                continue;
            const Pixel source = image.pixels[from];
            image.pixels[to] = {source.r, source.g, source.b, image.pixels[to].a};
            coloured[to] = true;
            queue.push_back(to);
        }
    }
}

Image Trimmed(const Image& image)
{
    // The bounds start inside out, so an image with nothing drawn ends up 0 by 0.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y).a) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    Image trimmed(std::max(0, right - left), std::max(0, bottom - top));
    for (int y = 0; y < trimmed.height; ++y)
        std::copy_n(&image.At(left, top + y), trimmed.width, &trimmed.At(0, y));
    return trimmed;
}

void Paste(Image& onto, const Image& image, int left, int top)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Pixel over = image.At(x, y);
            Pixel& under = onto.At(left + x, top + y);
            // The alpha below is left alone. A channel of 200 at alpha 51 over 100 gives (200 * 51
            // + 100 * 204) / 255 = 120.
            for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                under.*channel = uint8_t((over.*channel * over.a + under.*channel * (255 - over.a)) / 255);
        }
}

std::string EncodePng(const Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound, so one write is enough; the call then sets size to the bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}
