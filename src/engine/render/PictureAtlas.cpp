/*
 * Packs pictures into shelves, rows that fill from left to right and stack downwards on square
 * pages. Add finds a shelf, writes the picture with its margin at every mipmap level and returns
 * where the picture itself lies.
 */
#include "engine/render/PictureAtlas.h"

#include "engine/render/Bitmap.h"

namespace {

// Cells are whole pixels at the smallest level too, and their margin is half of such a pixel, so filtering never
// reaches a neighbour.
constexpr int grain = 1 << (PictureAtlas::levels - 1);
constexpr int margin = grain / 2;

constexpr int largestArea = 400 * 400, tallest = 512;

} // namespace

bool PictureAtlas::Suits(glm::ivec2 size)
{
    return size.x <= pageSide - grain && size.y <= tallest && size.x * size.y <= largestArea;
}

std::optional<TextureRegion> PictureAtlas::Add(const Bitmap& picture)
{
    // Rounds up to the grain of 8 with a margin of 4 on each side: a width of 30 takes 40.
    const glm::ivec2 cell = (picture.size + 2 * margin + grain - 1) / grain * grain;
    Shelf* shelf = FindShelf(cell);
    if (!shelf)
        return std::nullopt;
    const glm::ivec2 origin(shelf->filled, shelf->top);
    shelf->filled += cell.x;

    GlTexture& page = pages[shelf->page];
    Bitmap pixels = picture.Extended(cell, margin);
    for (int level = 0; level < levels; ++level) {
        if (level > 0)
            pixels = pixels.Halved();
        // Cells start at multiples of the grain, so the shift loses nothing.
        page.Write(level, origin >> level, pixels.size, pixels.Bytes());
    }
    const Vec2 corner = origin + margin;
    return TextureRegion{page.Id(), {corner / float(pageSide), (corner + Vec2(picture.size)) / float(pageSide)}};
}

void PictureAtlas::Clear()
{
    pages.clear();
    shelves.clear();
}

PictureAtlas::Shelf* PictureAtlas::FindShelf(glm::ivec2 cell)
{
    // A cell 40 high goes on shelves 40 to 60 high, so little height is wasted.
    for (Shelf& shelf : shelves)
        if (shelf.height >= cell.y && shelf.height <= cell.y * 3 / 2 && shelf.filled + cell.x <= pageSide)
            return &shelf;

    // With no shelves yet, the page counts as full, which makes the first one.
    int top = shelves.empty() ? pageSide : shelves.back().top + shelves.back().height;
    if (top + cell.y > pageSide) {
        if (PageCount() == mostPages)
            return nullptr;
        pages.emplace_back(glm::ivec2(pageSide), 4, levels);
        top = 0;
    }
    return &shelves.emplace_back(Shelf{pages.size() - 1, top, cell.y});
}
