#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PreferredSize.h"
#include "engine/ui/TextLayout.h"

// Words in a rectangle, with the markup of Markup.h. Nothing is measured until someone asks, or again until it changes.
// Templates set text, size, color, align, wrap, minSize, lineSpacing, outline, outlineColor and rich.
class Text : public Graphic, public PreferredSize {
public:
    void Fields(FieldList& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    // What the player reads: the text without its markup.
    std::string PlainText() const;

    float FontSize() const { return format.size; }
    void SetFontSize(float size);
    void SetAlign(TextAlign align);
    void SetWrap(bool wrap);
    // When false, markup shows as it is written. Turn it off for whatever a player typed.
    void SetRich(bool value);
    // The width is how far the rim reaches beyond the letters, in units.
    void SetOutline(float width, Color rimColor);
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color rimColor) { SetOutline(outline, rimColor); }

    // Its glyphs do not fit the rectangle even after shrinking, or a word had to be split.
    bool Overflows() { return Layout().Overflows(); }
    // The font size after shrinking.
    float UsedFontSize() { return format.size * Layout().Scale(); }
    // In the node's own space.
    const TextLayout& Layout();

    float PreferredWidth() override;
    float PreferredHeight() override;

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    TextLayout& Measured();
    void InvalidateLayout();
    void AddGlyphs(UiMesh& mesh, bool asOutline);

    std::string text;
    TextFormat format;
    float outline = 0;
    Color outlineColor{0, 0, 0};
    bool rich = true;

    std::optional<TextLayout> layout;
    std::optional<Rect> arrangedIn;
    bool followsAtlas = false;
};
