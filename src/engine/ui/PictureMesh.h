#pragma once

#include "engine/ui/UiMesh.h"

class Sprite;

inline constexpr Rect wholePicture{{0, 0}, {1, 1}};

// The largest rectangle of a picture's shape in the middle of `rect`; all of it for a picture without a size.
Rect FitInside(const Rect& rect, Vec2 pictureSize);
// The middle part of a picture, from 0 to 1, that has the shape of `rect`.
Rect CoveringPart(const Rect& rect, Vec2 pictureSize);

// The ways of laying one picture over a rectangle.
class PictureMesh {
public:
    PictureMesh(UiMesh& mesh, std::shared_ptr<Texture> texture, Color color)
        : mesh(mesh), texture(std::move(texture)), color(color)
    {
    }

    // The room that a sprite's borders take, across and up.
    static Vec2 BorderSpan(const Sprite& sprite);
    // The scale wanted, or less where the borders would not fit. They all shrink alike, so round corners stay round.
    static float BorderScale(const Rect& rect, const Sprite& sprite, float wanted);

    void Stretch(const Rect& rect, const Rect& uv) { mesh.AddRect(rect, uv, color, texture); }
    void Slice(const Rect& rect, const Sprite& sprite, float borderScale);
    // Starts at the top left corner.
    void Tile(const Rect& rect, Vec2 tileSize);

    // These two cut what has been laid.
    void Crop(const Rect& rect);
    // A share of the full turn, starting at the top.
    void KeepSector(Vec2 center, float share, bool clockwise);

private:
    UiMesh& mesh;
    std::shared_ptr<Texture> texture;
    Color color;
};
