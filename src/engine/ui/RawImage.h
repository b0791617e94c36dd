#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

// Shows a whole texture, such as a frame of an animation, or a sprite's picture without its slices. With neither it
// shows nothing.
class RawImage : public Graphic {
public:
    void Fields(FieldList& fields) override;

    std::shared_ptr<Texture> GetTexture() const { return sprite ? sprite.GetTexture() : texture; }
    const Sprite& GetSprite() const { return sprite; }
    // Each takes the place of whichever was set before.
    void SetTexture(std::shared_ptr<Texture> value);
    void SetSprite(Sprite value);
    // A missing picture is logged as an error.
    void SetSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }

    bool IsGrey() const { return grey; }
    void SetGrey(bool value) { Change(grey, value); }

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    Sprite sprite;
    std::shared_ptr<Texture> texture;
    // As in Image.
    bool preserveAspect = false, cover = false, grey = false;
};
