#pragma once

#include "engine/render/Gl.h"

#include <optional>
#include <vector>

struct Bitmap;

// Where a picture's premultiplied pixels are found.
struct TextureRegion {
    GLuint texture = 0;
    Rect uv{{0, 0}, {1, 1}};
};

// Packs small pictures into a few large textures, so that they can be drawn together. Room is only ever freed all at
// once.
class PictureAtlas {
public:
    static constexpr int pageSide = 2048, mostPages = 3;
    // The full size and three halvings.
    static constexpr int levels = 4;

    static bool Suits(glm::ivec2 pictureSize);

    // None when it is full.
    std::optional<TextureRegion> Add(const Bitmap& picture);
    void Clear();

    int PageCount() const { return int(pages.size()); }

private:
    // A row of pictures of about the same height.
    struct Shelf {
        size_t page;
        int top, height, filled = 0;
    };

    Shelf* FindShelf(glm::ivec2 cell);

    std::vector<GlTexture> pages;
    std::vector<Shelf> shelves;
};
