/*
 * Draws one quad with a sprite's picture or a plain texture, whichever was set last through the
 * setters.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/PictureMesh.h"

REGISTER_COMPONENT(RawImage);

void RawImage::Fields(FieldList& fields)
{
    Graphic::Fields(fields);
    FIELDS(sprite, preserveAspect, cover, grey);
    STATE_FIELDS(texture);
}

void RawImage::SetTexture(std::shared_ptr<Texture> value)
{
    // GetTexture prefers the sprite, so one left in place would hide the new texture.
    Change(sprite, {});
    Change(texture, value);
}

void RawImage::SetSprite(Sprite value)
{
    Change(sprite, value);
    Change(texture, {});
}

void RawImage::BuildMesh(UiMesh& mesh)
{
    const Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty() || !GetTexture())
        return;
    const Vec2 size = sprite ? sprite.Size() : Vec2(texture->Size());
    mesh.grey = grey;
    // `cover` wins over `preserveAspect`: it fills the rectangle and trims the uv instead of
    // shrinking the quad.
    mesh.AddRect(preserveAspect && !cover ? FitInside(rect, size) : rect,
                 cover ? CoveringPart(rect, size) : wholePicture, GetColor().WithAlpha(1), GetTexture());
}
