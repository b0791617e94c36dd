/*
 * Reads and writes PNG files through libpng's simplified interface and makes altered copies of
 * bitmaps. Both ways of reading begin differently and then share Png::FinishReading, and failures
 * of libpng become exceptions in Png::Check.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <fmt/core.h>
#include <png.h>
#include <stdexcept>

namespace {

// Owns libpng's state for one picture, so that it is released even when Check throws.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~Png() { png_image_free(this); }

    void Check(int succeeded, std::string_view verb, const std::filesystem::path& file) const
    {
        if (!succeeded)
            throw std::runtime_error(fmt::format("cannot {} {}: {}", verb, file.string(), message));
    }

    Bitmap FinishReading(const std::filesystem::path& file)
    {
        // Set between the beginning, which fills in width and height, and the end, which converts
        // whatever the file holds to this format.
        format = PNG_FORMAT_RGBA;
        Bitmap bitmap({width, height});
        // A stride of 0 means rows without gaps, which is how `pixels` is laid out.
        Check(png_image_finish_read(this, nullptr, bitmap.Bytes(), 0, nullptr), "read", file);
        return bitmap;
    }
};

} // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& file)
{
    Png png;
    png.Check(png_image_begin_read_from_file(&png, file.c_str()), "read", file);
    return png.FinishReading(file);
}

Bitmap Bitmap::DecodePng(std::string_view bytes)
{
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), "read", "a picture");
    return png.FinishReading("a picture");
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    Png png;
    png.width = size.x;
    png.height = size.y;
    png.format = PNG_FORMAT_RGBA;
    // Trades a larger file for quicker compression.
    png.flags = PNG_IMAGE_FLAG_FAST;
    png.Check(png_image_write_to_file(&png, file.c_str(), 0, Bytes(), 0, nullptr), "write", file);
}

void Bitmap::Premultiply()
{
    for (Pixel& pixel : pixels)
        if (pixel.a < 255)
            pixel = Pixel((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
}

Bitmap Bitmap::Halved() const
{
    Bitmap half(size / 2);
    for (int y = 0; y < size.y; y += 2)
        for (int x = 0; x < size.x; x += 2) {
            const glm::ivec4 sum = glm::ivec4(At(x, y)) + glm::ivec4(At(x + 1, y)) + glm::ivec4(At(x, y + 1)) +
                                   glm::ivec4(At(x + 1, y + 1));
            // Adding 2 rounds to nearest: 1, 2, 2, 2 sum to 7 and give 2, where plain division
            // would give 1.
            half.At(x / 2, y / 2) = (sum + 2) / 4;
        }
    return half;
}

Bitmap Bitmap::Extended(glm::ivec2 newSize, int margin) const
{
    Bitmap extended(newSize);
    for (int y = 0; y < newSize.y; ++y)
        for (int x = 0; x < newSize.x; ++x)
            extended.At(x, y) = At(glm::clamp(x - margin, 0, size.x - 1), glm::clamp(y - margin, 0, size.y - 1));
    return extended;
}

Bitmap Bitmap::Cropped(glm::ivec2 corner, glm::ivec2 newSize) const
{
    // At checks nothing, so the copying below relies on this.
    if (glm::any(glm::lessThan(corner, glm::ivec2(0))) || glm::any(glm::greaterThan(corner + newSize, size)))
        throw std::runtime_error(fmt::format("cannot crop {}x{} at {},{} from {}x{}", newSize.x, newSize.y, corner.x,
                                             corner.y, size.x, size.y));
    Bitmap cropped(newSize);
    for (int y = 0; y < newSize.y; ++y)
        std::copy_n(&At(corner.x, corner.y + y), newSize.x, &cropped.At(0, y));
    return cropped;
}

Bitmap Bitmap::Sheet(std::span<const Bitmap> tiles, int columns)
{
    if (tiles.empty())
        throw std::runtime_error("nothing to put on a sheet");
    glm::ivec2 largest(0);
    for (const Bitmap& tile : tiles)
        largest = glm::max(largest, tile.size);
    // One pixel of border on either side, so tiles of the largest size stand two pixels apart.
    const glm::ivec2 step = largest + 2;
    const int count = int(tiles.size());
    // Rounds the rows up: 5 tiles in 3 columns make (5 + 2) / 3 = 2 rows. `columns` must be
    // positive. If the largest tile is 10x10, the sheet is 36x24 and tile 4 starts at (13, 13).
    Bitmap sheet(glm::ivec2(std::min(columns, count), (count + columns - 1) / columns) * step, Pixel(255));
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * step + 1;
        for (int y = 0; y < tiles[i].size.y; ++y)
            std::copy_n(&tiles[i].At(0, y), tiles[i].size.x, &sheet.At(corner.x, corner.y + y));
    }
    return sheet;
}
