#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <vector>

class Texture;

struct UiVertex {
    Vec2 position{0};
    // From the texture's top left corner, 0 to 1.
    Vec2 uv{0};
    Color color;
};

// What a graphic looks like, in its node's own space: quads, drawn in order.
struct UiMesh {
    // What is put on whole pixels: the origin keeps glyphs sharp, the edges keep a frame's line even all around.
    enum class Snap { None, Origin, Edges };

    struct Quad {
        // Bottom left, top left, top right, bottom right. A triangle repeats its last corner.
        UiVertex corners[4];
        // Null is plain white.
        std::shared_ptr<Texture> texture;
        // The rim of a glyph, which effects that recolour the letters leave alone.
        bool isOutline = false;
    };

    // `uv.min` is the picture's top left corner.
    Quad& AddRect(const Rect& rect, const Rect& uv, Color color, std::shared_ptr<Texture> texture)
    {
        return quads.emplace_back(Quad{{{rect.min, {uv.min.x, uv.max.y}, color},
                                        {{rect.min.x, rect.max.y}, uv.min, color},
                                        {rect.max, {uv.max.x, uv.min.y}, color},
                                        {{rect.max.x, rect.min.y}, uv.max, color}},
                                       std::move(texture)});
    }

    // The upright rectangle around all of it.
    Rect Bounds() const;

    std::vector<Quad> quads;
    // Drains the colour from its pictures.
    bool grey = false;
    // Adds its light to what lies beneath, instead of covering it.
    bool additive = false;
    Snap snap = Snap::None;
};
