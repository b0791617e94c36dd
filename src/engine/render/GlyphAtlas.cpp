#include "engine/render/GlyphAtlas.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace {

// Styles that differ by less than an eighth of a pixel share their glyphs.
uint64_t KeyOf(char32_t code, const GlyphStyle& style)
{
    const auto eighths = [](float pixels) { return uint64_t(std::lround(pixels * 8)) & 0xffff; };
    return uint64_t(code) << 40 | eighths(style.size) << 24 | eighths(style.outline) << 8 | eighths(style.shift);
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, const GlyphStyle& style)
{
    const uint64_t key = KeyOf(code, style);
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    Glyph glyph = Store(Font::Rasterise(code, style));
    return glyphs[key] = std::move(glyph);
}

void GlyphAtlas::Reset()
{
    glyphs.clear();
    shelves.clear();
    onGlyphsExpired();
}

void GlyphAtlas::FollowScale(float pixelsPerUnit)
{
    if (std::exchange(scale, pixelsPerUnit) != pixelsPerUnit)
        Reset();
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    // The quad takes in one clear pixel all round, so that its edge stays smooth when it is scaled or turned, and a
    // second one keeps the neighbours out of the filter.
    constexpr int margin = 2;
    const glm::ivec2 size = bitmap.size + 2 * margin;
    if (bitmap.coverage.empty() || size.x > pageSize || size.y > pageSize)
        return {};

    std::vector<uint8_t> pixels(size_t(size.x) * size.y);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x, &pixels[(y + margin) * size.x + margin]);

    Shelf& shelf = ShelfFor(size);
    const glm::ivec2 origin = shelf.next;
    shelf.next.x += size.x;
    pages[shelf.page]->Write(origin, size, pixels);

    const Vec2 bottomLeft(bitmap.corner.x, bitmap.corner.y - bitmap.size.y);
    return {pages[shelf.page],
            {bottomLeft - 1.0f, bottomLeft + Vec2(bitmap.size) + 1.0f},
            {Vec2(origin + 1) / float(pageSize), Vec2(origin + size - 1) / float(pageSize)}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(glm::ivec2 size)
{
    const int height = (size.y + 7) / 8 * 8;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.next.x + size.x <= pageSize)
            return shelf;

    int page = shelves.empty() ? 0 : shelves.back().page;
    int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    if (top + height > pageSize) {
        ++page;
        top = 0;
    }
    if (page == pageLimit) {
        // The frame being drawn may use the full pages, so they are let go of and not written over.
        pages.clear();
        Reset();
        page = 0;
    }
    if (page == PageCount())
        pages.push_back(Texture::Create(glm::ivec2(pageSize), Texture::Format::Alpha));
    return shelves.emplace_back(Shelf{page, {0, top}, height});
}
