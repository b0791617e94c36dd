#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PreferredSize.h"

// Sliced keeps a picture's borders at their size, and is the same as Simple for a picture without any.
ENUMERATION(ImageMode, (Simple, 0), (Sliced, 1), (Filled, 2), (Tiled, 3));
// From the left, from the bottom, or clockwise from the top.
ENUMERATION(FillMethod, (Horizontal, 0), (Vertical, 1), (Radial, 2));

// Shows a sprite in its node's rectangle, or a plain colour when it has none.
class Image : public Graphic, public PreferredSize {
public:
    void Fields(FieldList& fields) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    // A missing picture is logged as an error.
    void SetSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }
    // Gives the node the size of the sprite, if there is one.
    void SetNativeSize();

    float Fill() const { return fill; }
    // From 0 to 1. It also makes the mode Filled.
    void SetFill(float amount);
    void SetFillMethod(FillMethod method, bool reversed = false);
    ImageMode Mode() const { return mode; }
    void SetMode(ImageMode value) { Change(mode, value); }
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
    bool IsGrey() const { return grey; }
    void SetGrey(bool value) { Change(grey, value); }
    // All of its rectangle, or the middle that the picture's kept shape leaves.
    Rect DrawnRect() const override;

    float PreferredWidth() override { return sprite.Size().x; }
    float PreferredHeight() override { return sprite.Size().y; }

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    Sprite sprite;
    ImageMode mode = ImageMode::Sliced;
    // Both keep the picture's shape: the first fits it inside the rectangle, the second crops what sticks out.
    bool preserveAspect = false, cover = false;
    // Scales the borders of a sliced picture and the tiles of a tiled one.
    float pictureScale = 1;
    float fill = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;
    bool grey = false, additive = false;
};
