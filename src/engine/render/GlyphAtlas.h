#pragma once

#include "engine/base/Event.h"
#include "engine/render/Typeface.h"

#include <unordered_map>

class Texture;

// Rasterised glyphs, packed into a few shared textures as they are asked for.
class GlyphAtlas {
public:
    struct Glyph {
        // Null for a blank.
        std::shared_ptr<Texture> texture;
        // In pixels from the pen, y up.
        Rect bounds;
        Rect uv;
    };

    static constexpr int pageSize = 1024, pageLimit = 8;

    // Valid until the next call.
    const Glyph& Find(char32_t code, const GlyphStyle& style);
    // Forgets every glyph and writes over its pages from now on. Not to be called while a frame is being drawn.
    void Reset();
    // Resets it when the scale is a new one, for which the glyphs so far are of no use.
    void FollowScale(float pixelsPerUnit);
    int PageCount() const { return int(pages.size()); }

    // The glyphs handed out so far must be asked for again before they are drawn in another frame.
    Event<> onGlyphsExpired;

private:
    // A row of glyphs of about the same height.
    struct Shelf {
        int page;
        glm::ivec2 next;
        int height;
    };

    Glyph Store(const GlyphBitmap& bitmap);
    Shelf& ShelfFor(glm::ivec2 size);

    std::unordered_map<uint64_t, Glyph> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    float scale = 0;
};
