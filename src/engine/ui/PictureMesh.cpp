/*
 * Lays a picture over a rectangle as quads in a UiMesh and then, if asked, trims them. Slice and
 * Tile work out pieces and hand each to Stretch, which adds the quad. Crop and KeepSector empty
 * the mesh's quad list and put back what survives the cut, so they must follow the laying calls,
 * and they also cut quads that were in the mesh before.
 */
#include "engine/ui/PictureMesh.h"

#include "engine/render/Sprite.h"
#include "engine/ui/UiPolygon.h"

#include <numbers>

namespace {

constexpr float mostTilesAcross = 100;
// Slices thinner than this are rounding errors.
constexpr float thinnestSlice = 1e-3f;

} // namespace

Rect FitInside(const Rect& rect, Vec2 pictureSize)
{
    if (pictureSize.x <= 0 || pictureSize.y <= 0)
        return rect;
    const Vec2 scales = rect.Size() / pictureSize;
    const Vec2 reach = pictureSize * std::min(scales.x, scales.y) / 2.0f;
    return {rect.Center() - reach, rect.Center() + reach};
}

Rect CoveringPart(const Rect& rect, Vec2 pictureSize)
{
    if (pictureSize.x <= 0 || pictureSize.y <= 0)
        return wholePicture;
    // Only the shape of the quotient matters. A 200 by 100 rectangle and a square picture give 2
    // to 1, so the full width is kept and the height from 0.25 to 0.75.
    return FitInside(wholePicture, rect.Size() / pictureSize);
}

Vec2 PictureMesh::BorderSpan(const Sprite& sprite)
{
    const auto [left, top, right, bottom] = sprite.GetBorders();
    return {left + right, top + bottom};
}

float PictureMesh::BorderScale(const Rect& rect, const Sprite& sprite, float wanted)
{
    // The lower bound avoids a division by zero for a sprite without borders. Borders of 20 + 20
    // in a width of 30 give a room of 0.75.
    const Vec2 room = rect.Size() / glm::max(BorderSpan(sprite), thinnestSlice);
    return std::min({wanted, room.x, room.y});
}

void PictureMesh::Slice(const Rect& rect, const Sprite& sprite, float borderScale)
{
    const auto [left, top, right, bottom] = sprite.GetBorders();
    const Vec2 size = sprite.Size();
    const float xs[] = {rect.min.x, rect.min.x + left * borderScale, rect.max.x - right * borderScale, rect.max.x};
    // Runs from the top down, because v grows downwards while y grows upwards.
    const float ys[] = {rect.max.y, rect.max.y - top * borderScale, rect.min.y + bottom * borderScale, rect.min.y};
    const float us[] = {0, left / size.x, 1 - right / size.x, 1};
    const float vs[] = {0, top / size.y, 1 - bottom / size.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (xs[column + 1] - xs[column] > thinnestSlice && ys[row] - ys[row + 1] > thinnestSlice)
                Stretch({{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}},
                        {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
}

void PictureMesh::Tile(const Rect& rect, Vec2 tileSize)
{
    // Holds the count to about 100 tiles each way, however small the wanted tile is.
    tileSize = glm::max(tileSize, rect.Size() / mostTilesAcross);
    const glm::ivec2 counts = glm::ceil(rect.Size() / tileSize);
    for (int row = 0; row < counts.y; ++row)
        for (int column = 0; column < counts.x; ++column) {
            const Vec2 corner(rect.min.x, rect.max.y);
            const Rect tile = rect.Intersection(
                {corner + Vec2(column, -row - 1) * tileSize, corner + Vec2(column + 1, -row) * tileSize});
            // The last column and row may be cut off, and their uv shrinks with them: a tile of
            // 100 with 50 left ends at u = 0.5.
            Stretch(tile, {{0, 0}, tile.Size() / tileSize});
        }
}

void PictureMesh::Crop(const Rect& rect)
{
    for (const UiMesh::Quad& quad : std::exchange(mesh.quads, {})) {
        UiPolygon polygon(quad.corners);
        polygon.Crop(rect);
        polygon.AddTo(mesh, texture);
    }
}

// Only a sector of up to half a turn is convex, so each half is cut on its own.
void PictureMesh::KeepSector(Vec2 center, float share, bool clockwise)
{
    // The direction in which the sweep moves on at that turn. A clockwise share of 0.25 cuts with
    // (1, 0) and then (0, 1), which leaves the top right quarter.
    const auto onward = [clockwise](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        return Vec2(clockwise ? std::cos(angle) : -std::cos(angle), -std::sin(angle));
    };
    for (const UiMesh::Quad& quad : std::exchange(mesh.quads, {}))
        for (const float start : {0.0f, 0.5f}) {
            if (share <= start)
                break;
            UiPolygon polygon(quad.corners);
            polygon.Cut(center, onward(start));
            if (share < start + 0.5f)
                polygon.Cut(center, -onward(share));
            polygon.AddTo(mesh, texture);
        }
}
