/*
 * Turns a string and its format into glyph rectangles, keeping the work in two stages. Measured
 * builds the layout when it is first needed, and Layout arranges it again when the node's
 * rectangle differs from the last one. A setter that affects measurement drops both stages through
 * InvalidateLayout, while the outline costs a new mesh alone. BuildMesh then reads the arrangement
 * and fetches each glyph from the shared atlas.
 */
#include "engine/ui/Text.h"

#include "engine/base/Service.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(Text);

namespace {

// Small letters would be spaced unevenly on whole pixels, so they are rasterised at several places within one.
float PlacesPerPixel(float pixelSize)
{
    // Each place is a separate glyph in the atlas, so larger letters get fewer: 4 at 20 pixels, 2
    // at 30, 1 from 48 up.
    return pixelSize < 24 ? 4.0f : pixelSize < 48 ? 2.0f : 1.0f;
}

} // namespace

void Text::Fields(FieldList& fields)
{
    Graphic::Fields(fields);
    FIELDS(text, outline, outlineColor, rich);
    fields.Add("size", format.size);
    fields.Add("minSize", format.minSize);
    fields.Add("lineSpacing", format.lineSpacing);
    fields.Add("align", format.align);
    fields.Add("wrap", format.wrap);
}

void Text::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    InvalidateLayout();
}

std::string Text::PlainText() const
{
    return rich ? StripMarkup(text) : text;
}

void Text::SetFontSize(float size)
{
    if (std::exchange(format.size, size) != size)
        InvalidateLayout();
}

void Text::SetAlign(TextAlign align)
{
    if (std::exchange(format.align, align) != align)
        InvalidateLayout();
}

void Text::SetWrap(bool wrap)
{
    if (std::exchange(format.wrap, wrap) != wrap)
        InvalidateLayout();
}

void Text::SetRich(bool value)
{
    if (std::exchange(rich, value) != value)
        InvalidateLayout();
}

void Text::SetOutline(float width, Color rimColor)
{
    if (outline != width || outlineColor != rimColor)
        InvalidateMesh();
    outline = width;
    outlineColor = rimColor;
}

const TextLayout& Text::Layout()
{
    // An empty `arrangedIn` differs from any rectangle. It is reset together with `layout`, so
    // when it matches, the layout exists.
    if (const Rect area = GetNode().LocalRect(); arrangedIn != area) {
        Measured().Arrange(area);
        arrangedIn = area;
    }
    return *layout;
}

float Text::PreferredWidth()
{
    // With no limit on the width, lines end only at written line breaks.
    return std::ceil(Measured().Measure(INFINITY).x);
}

float Text::PreferredHeight()
{
    // Depends on the node's present width, so that has to be settled first. Shrinking is not taken
    // into account.
    return std::ceil(Measured().Measure(GetNode().Size().x).y);
}

TextLayout& Text::Measured()
{
    return layout ? *layout : layout.emplace(rich ? ParseMarkup(text) : ParseLiteral(text), format);
}

void Text::InvalidateLayout()
{
    layout.reset();
    arrangedIn.reset();
    InvalidateMesh();
    NotifyPreferredSizeChanged(GetNode());
}

void Text::BuildMesh(UiMesh& mesh)
{
    // Subscribes at the first build and not again. Without this the mesh would go on using the
    // texture areas of expired glyphs.
    if (!std::exchange(followsAtlas, true))
        Service<GlyphAtlas>().onGlyphsExpired.Add(this, [this] { InvalidateMesh(); });
    mesh.snap = UiMesh::Snap::Origin;
    // The rim goes in first, so that the letters are drawn over the rims of their neighbours.
    if (outline > 0)
        AddGlyphs(mesh, true);
    AddGlyphs(mesh, false);
}

void Text::AddGlyphs(UiMesh& mesh, bool asOutline)
{
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const float pixelsPerUnit = Canvas::PixelsPerUnit();
    const TextLayout& arranged = Layout();
    const float scale = arranged.Scale() * pixelsPerUnit;

    for (const TextLayout::Character& character : arranged.Characters()) {
        if (character.ink.IsEmpty())
            continue;
        const float size = character.size * scale;
        const float places = PlacesPerPixel(size);
        // Splits the pen into a whole pixel and a part that the atlas rasterises. With 4 places,
        // 10.3 becomes 10.25, so 10 and 0.25; 10.9 becomes 11 and 0.
        const float x = std::round(character.pen.x * pixelsPerUnit * places) / places;
        const Vec2 pen(std::floor(x), std::round(character.pen.y * pixelsPerUnit));
        const GlyphAtlas::Glyph& glyph = atlas.Find(character.code, {size, asOutline ? outline * scale : 0, x - pen.x});
        if (!glyph.texture)
            continue;

        const Color fill = character.color.value_or(GetColor().WithAlpha(1));
        // The rim fades with its character: a rim alpha of 0.8 on a character of 0.5 gives 0.4.
        const Color color = asOutline ? outlineColor.WithAlpha(outlineColor.a * fill.a) : fill;
        const Rect bounds{(pen + glyph.bounds.min) / pixelsPerUnit, (pen + glyph.bounds.max) / pixelsPerUnit};
        mesh.AddRect(bounds, glyph.uv, color, glyph.texture).isOutline = asOutline;
    }
}
