#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// In ems, from the pen's place on the baseline, y up.
struct GlyphMetrics {
    float advance = 0;
    // Empty for a blank.
    Rect ink;
};

// How a glyph is to be rasterised, in pixels.
struct GlyphStyle {
    float size = 0;
    // Grows the shape by this much all round, with round joins.
    float outline = 0;
    // The fraction of a pixel by which it is moved to the right.
    float shift = 0;
};

struct GlyphBitmap {
    // The top left corner, from the pen, y up.
    glm::ivec2 corner{0}, size{0};
    // Top row first.
    std::vector<uint8_t> coverage;
};

// One face of a font file.
class Typeface {
public:
    // From a collection, `family` picks the face. Throws when the file is no scalable font.
    Typeface(const std::filesystem::path& file, std::string_view family);
    ~Typeface();

    bool Covers(char32_t code) const;
    // These give the font's box for a code point that it lacks.
    GlyphMetrics Measure(char32_t code);
    GlyphBitmap Rasterise(char32_t code, const GlyphStyle& style);
    // In ems, to add to the first one's advance.
    float Kerning(char32_t first, char32_t second);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
};
