/*
 * Builds the mesh in two steps: the sprite is tiled, sliced or stretched over the drawn rectangle,
 * and then a partial fill cuts the result, straight or as a sector. The setters mark the mesh
 * stale when a value changes, and a sprite of another size also announces a new preferred size.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Node.h"
#include "engine/ui/PictureMesh.h"

REGISTER_COMPONENT(Image);

namespace {

// The share of a rectangle that a straight fill covers.
Rect FilledPart(Rect rect, int axis, float length, bool reversed)
{
    if (reversed)
        rect.min[axis] = rect.max[axis] - length;
    else
        rect.max[axis] = rect.min[axis] + length;
    return rect;
}

} // namespace

void Image::Fields(FieldList& fields)
{
    Graphic::Fields(fields);
    FIELDS(sprite, mode, preserveAspect, cover, pictureScale, fill, fillMethod, fillReversed, grey, additive);
}

void Image::SetSprite(Sprite value)
{
    const Vec2 oldSize = sprite.Size();
    Change(sprite, value);
    if (sprite.Size() != oldSize)
        NotifyPreferredSizeChanged(GetNode());
}

void Image::SetNativeSize()
{
    if (sprite)
        GetNode().SetSize(sprite.Size());
}

void Image::SetFill(float amount)
{
    Change(mode, ImageMode::Filled);
    // A NaN fails the comparison and becomes 0.
    Change(fill, amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

void Image::SetFillMethod(FillMethod method, bool reversed)
{
    Change(fillMethod, method);
    Change(fillReversed, reversed);
}

Rect Image::DrawnRect() const
{
    const Rect rect = GetNode().LocalRect();
    // The fill plays no part here: a half-filled bar still reports its whole rectangle.
    return preserveAspect && !cover && !rect.IsEmpty() ? FitInside(rect, sprite.Size()) : rect;
}

void Image::BuildMesh(UiMesh& mesh)
{
    mesh.grey = grey;
    mesh.additive = additive;
    mesh.snap = sprite.GetBorders().Any() ? UiMesh::Snap::Edges : UiMesh::Snap::None;
    const Rect rect = DrawnRect();
    // Other modes keep the stored fill but show the whole picture.
    const float amount = mode == ImageMode::Filled ? fill : 1;
    if (rect.IsEmpty() || amount <= 0)
        return;

    PictureMesh picture(mesh, sprite.GetTexture(), GetColor().WithAlpha(1));
    const int axis = fillMethod == FillMethod::Vertical;
    const bool straightFill = amount < 1 && fillMethod != FillMethod::Radial;
    const float filledLength = rect.Size()[axis] * amount;

    if (mode == ImageMode::Tiled && sprite) {
        picture.Tile(rect, sprite.Size() * pictureScale);
    } else if (mode != ImageMode::Simple && !cover && !preserveAspect && sprite.GetBorders().Any()) {
        // A bar keeps both its round ends, and is only cut once it is too short for them.
        const float scale = PictureMesh::BorderScale(rect, sprite, pictureScale);
        // With a width of 200, a fill of 0.25 and ends that take 80 together, filledLength is 50:
        // the bar is sliced at 80 and the crop below cuts it to 50. At a fill of 0.5 it is sliced
        // at 100, and the crop has nothing left to take.
        const float length = std::max(filledLength, PictureMesh::BorderSpan(sprite)[axis] * scale);
        picture.Slice(straightFill ? FilledPart(rect, axis, length, fillReversed) : rect, sprite, scale);
    } else {
        picture.Stretch(rect, cover ? CoveringPart(rect, sprite.Size()) : wholePicture);
    }

    if (straightFill)
        picture.Crop(FilledPart(rect, axis, filledLength, fillReversed));
    else if (amount < 1)
        picture.KeepSector(rect.Center(), amount, !fillReversed);
}
