/*
 * Wraps a FreeType face: the constructor opens it, Measure and Kerning answer in ems, and
 * Rasterise turns a glyph's outline into a coverage bitmap. Rasterise sizes the bitmap to hold the
 * stroke too, then lays the filled shape and up to two strokes over one another through Paint.
 * Measure and Rasterise both load into the face's single glyph slot, so the outline taken from it
 * is good only until the next load.
 */
#include "engine/render/Typeface.h"

#include "engine/render/KerningTable.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <utility>

struct Typeface::Handles {
    // Closes the face too, since FreeType destroys a library's faces with it.
    ~Handles() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::optional<KerningTable> kerning;
};

namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64);
}

// Empty when the font has none.
std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag)
{
    // The first call has no buffer and merely reports the length; the second one fills the table.
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length))
        return {};
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

// Adds a shape to what the bitmap already shows.
void Paint(FT_Library library, FT_Outline& shape, GlyphBitmap& bitmap)
{
    // FreeType writes its coverage over what the buffer holds, so each shape gets an empty layer,
    // which is then added with a ceiling of 255.
    std::vector<uint8_t> layer(bitmap.coverage.size());
    const FT_Bitmap target{.rows = unsigned(bitmap.size.y),
                           .width = unsigned(bitmap.size.x),
                           .pitch = bitmap.size.x,
                           .buffer = layer.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, &shape, &target);
    for (size_t i = 0; i < layer.size(); ++i)
        bitmap.coverage[i] = uint8_t(std::min(bitmap.coverage[i] + layer[i], 255));
}

FT_Error StrokeContours(FT_Stroker stroker, FT_Outline& shape)
{
    return FT_Stroker_ParseOutline(stroker, &shape, false);
}

// Strokes every segment by itself, with round ends.
FT_Error StrokeSegments(FT_Stroker stroker, FT_Outline& shape)
{
    struct Pen {
        FT_Error Draw(FT_Vector to, const std::function<FT_Error(FT_Stroker)>& segment)
        {
            // The pen moves on even when the segment is skipped. FreeType may close a contour with
            // a line of no length, which has no direction to stroke.
            FT_Vector from = std::exchange(at, to);
            if (from.x == to.x && from.y == to.y)
                return 0;
            // True opens the path, which gives it caps at both ends. The `||` stops at the first
            // error and turns it into 1, which also ends the decomposition.
            return FT_Stroker_BeginSubPath(stroker, &from, true) || segment(stroker) || FT_Stroker_EndSubPath(stroker);
        }

        FT_Stroker stroker;
        FT_Vector at;
    };
    using Point = const FT_Vector*;

    FT_Outline_Funcs steps{};
    steps.move_to = [](Point to, void* pen) {
        static_cast<Pen*>(pen)->at = *to;
        return 0;
    };
    steps.line_to = [](Point to, void* pen) {
        FT_Vector end = *to;
        return static_cast<Pen*>(pen)->Draw(end, [&](FT_Stroker s) { return FT_Stroker_LineTo(s, &end); });
    };
    steps.conic_to = [](Point control, Point to, void* pen) {
        FT_Vector p[] = {*control, *to};
        return static_cast<Pen*>(pen)->Draw(*to, [&](FT_Stroker s) { return FT_Stroker_ConicTo(s, p, p + 1); });
    };
    steps.cubic_to = [](Point first, Point second, Point to, void* pen) {
        FT_Vector p[] = {*first, *second, *to};
        return static_cast<Pen*>(pen)->Draw(*to, [&](FT_Stroker s) { return FT_Stroker_CubicTo(s, p, p + 1, p + 2); });
    };
    Pen pen{stroker};
    return FT_Outline_Decompose(&shape, &steps, &pen);
}

void PaintStroke(FT_Library library, FT_Outline& shape, float radius, decltype(StrokeContours) trace,
                 GlyphBitmap& bitmap)
{
    FT_Stroker stroker = nullptr;
    if (radius <= 0 || FT_Stroker_New(library, &stroker))
        return;
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_UInt points = 0, contours = 0;
    FT_Outline stroke;
    if (!trace(stroker, shape) && !FT_Stroker_GetCounts(stroker, &points, &contours) &&
        !FT_Outline_New(library, points, FT_Int(contours), &stroke)) {
        // FT_Outline_New sets the counts to the full capacity, but the export appends after them,
        // so they must start at 0.
        stroke.n_points = stroke.n_contours = 0;
        FT_Stroker_Export(stroker, &stroke);
        Paint(library, stroke, bitmap);
        FT_Outline_Done(library, &stroke);
    }
    FT_Stroker_Done(stroker);
}

} // namespace

Typeface::Typeface(const std::filesystem::path& file, std::string_view family) : handles(std::make_unique<Handles>())
{
    FT_Face& face = handles->face;
    const bool isReady = !FT_Init_FreeType(&handles->library);
    // A file with one face is taken whatever its family. In a collection the search goes on until
    // the index passes the last face, where FT_New_Face fails and the constructor throws.
    for (FT_Long index = 0;; ++index) {
        if (!isReady || FT_New_Face(handles->library, file.c_str(), index, &face) || !FT_IS_SCALABLE(face))
            throw std::runtime_error(fmt::format("The font {} cannot be read from {}.", family, file.string()));
        if (face->num_faces == 1 || (face->family_name && face->family_name == family))
            return;
        FT_Done_Face(face);
    }
}

Typeface::~Typeface() = default;

bool Typeface::Covers(char32_t code) const
{
    return FT_Get_Char_Index(handles->face, code) != 0;
}

GlyphMetrics Typeface::Measure(char32_t code)
{
    const FT_Face face = handles->face;
    // Unscaled metrics are in font units, so dividing by the units per em gives ems at any size.
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE))
        return {};
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float em = face->units_per_EM;
    const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
    return {float(metrics.horiAdvance) / em, {corner / em, (corner + Vec2(metrics.width, metrics.height)) / em}};
}

GlyphBitmap Typeface::Rasterise(char32_t code, const GlyphStyle& style)
{
    const FT_Face face = handles->face;
    // Without a resolution FreeType assumes 72 dpi, where a point is a pixel. A blank glyph has no
    // points and gives an empty bitmap.
    if (FT_Set_Char_Size(face, 0, ToFixed(style.size), 0, 0) ||
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || face->glyph->outline.n_points == 0)
        return {};

    FT_Outline& shape = face->glyph->outline;
    FT_Outline_Translate(&shape, ToFixed(style.shift), 0);
    FT_BBox box;
    FT_Outline_Get_CBox(&shape, &box);
    // Whole pixels, rounded outwards with room for the outline. A left edge at 1.1 with an outline
    // of 2 gives floor(-0.9) = -1.
    const glm::ivec2 min = glm::floor(Vec2(box.xMin, box.yMin) / 64.0f - style.outline);
    const glm::ivec2 max = glm::ceil(Vec2(box.xMax, box.yMax) / 64.0f + style.outline);
    // Moves the box's lower left corner to the bitmap's origin. The step is a whole number of
    // pixels, so the shift set above survives.
    FT_Outline_Translate(&shape, -min.x * 64, -min.y * 64);

    GlyphBitmap bitmap{{min.x, max.y}, max - min};
    bitmap.coverage.resize(size_t(bitmap.size.x) * bitmap.size.y);
    Paint(handles->library, shape, bitmap);
    // Whole contours give a smooth edge, but one that is narrower than the stroke turns inside out and leaves a
    // pinhole. Single segments leave none, but their overlaps are jagged, so they stay clear of the edge.
    constexpr float edgeWidth = 1.5f;
    PaintStroke(handles->library, shape, style.outline, StrokeContours, bitmap);
    // With an outline of 4 this strokes at 2.5; at 1.5 or less PaintStroke returns at once.
    PaintStroke(handles->library, shape, style.outline - edgeWidth, StrokeSegments, bitmap);
    return bitmap;
}

float Typeface::Kerning(char32_t first, char32_t second)
{
    const FT_Face face = handles->face;
    // Built at the first request and kept even when the table is empty, so the font is asked once.
    if (!handles->kerning)
        handles->kerning.emplace(ReadTable(face, TTAG_GPOS));
    const int units = handles->kerning->Between(FT_Get_Char_Index(face, first), FT_Get_Char_Index(face, second));
    return float(units) / face->units_per_EM;
}
