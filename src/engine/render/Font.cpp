/*
 * Answers for glyphs from two typefaces: the Latin one is asked first, and the Chinese one takes
 * whatever that lacks. Both live in one shared Faces object, together with the measures and
 * kerning found so far.
 */
#include "engine/render/Font.h"

#include "engine/base/Service.h"
#include "engine/render/FontFiles.h"
#include "engine/render/GlyphAtlas.h"

namespace {

struct FontSource {
    std::string_view family, debianPackage;
    // As the distributions name it.
    std::vector<std::string_view> files;
};

std::unique_ptr<Typeface> Open(const FontSource& source)
{
    if (const auto file = FindFontFile(source.files, FontFolders()))
        return std::make_unique<Typeface>(*file, source.family);
    throw std::runtime_error(
        fmt::format("The font {} Bold is not installed. Install it (on Debian: {}), or put {} in ~/.local/share/fonts.",
                    source.family, source.debianPackage, source.files.front()));
}

struct Faces {
    Typeface& Chinese()
    {
        const bool simplified = script == ChineseScript::Simplified;
        if (!chinese)
            chinese = Open({simplified ? "Noto Sans CJK SC" : "Noto Sans CJK TC",
                            "fonts-noto-cjk",
                            {"NotoSansCJK-Bold.ttc", simplified ? "NotoSansCJKsc-Bold.otf" : "NotoSansCJKtc-Bold.otf",
                             simplified ? "NotoSansSC-Bold.otf" : "NotoSansTC-Bold.otf"}});
        return *chinese;
    }
    // Chinese is also the answer for a code that neither face has, so the face returned may not
    // cover it.
    Typeface& For(char32_t code) { return latin->Covers(code) ? *latin : Chinese(); }

    std::unique_ptr<Typeface> latin =
        Open({"Quicksand", "fonts-quicksand", {"Quicksand-Bold.ttf", "Quicksand-Bold.otf"}});
    std::unique_ptr<Typeface> chinese;
    ChineseScript script = ChineseScript::Simplified;
    std::unordered_map<char32_t, GlyphMetrics> metrics;
    std::unordered_map<uint64_t, float> kerning;
};

} // namespace

void Font::Require()
{
    // Getting the service opens the Latin face, and this call opens the Chinese one, so a failure
    // of either throws here.
    Service<Faces>().Chinese();
}

void Font::SetChineseScript(ChineseScript script)
{
    Faces& faces = Service<Faces>();
    if (std::exchange(faces.script, script) == script)
        return;
    // The next need opens the other face. Measures may have come from the old one and are dropped,
    // but kerning is kept, as it comes from the Latin face alone.
    faces.chinese.reset();
    faces.metrics.clear();
    Service<GlyphAtlas>().Reset();
}

bool Font::Covers(char32_t code)
{
    return Service<Faces>().For(code).Covers(code);
}

const GlyphMetrics& Font::Measure(char32_t code)
{
    Faces& faces = Service<Faces>();
    if (const auto known = faces.metrics.find(code); known != faces.metrics.end())
        return known->second;
    // The right side runs first, so a throw leaves no empty entry behind. The reference outlasts
    // later insertions, until the script changes.
    return faces.metrics[code] = faces.For(code).Measure(code);
}

float Font::Kerning(char32_t first, char32_t second)
{
    Faces& faces = Service<Faces>();
    if (!faces.latin->Covers(first) || !faces.latin->Covers(second))
        return 0;
    // The order of the pair matters, so the first code fills the upper 32 bits of the key.
    const auto [pair, isNew] = faces.kerning.try_emplace(uint64_t(first) << 32 | second);
    if (isNew)
        pair->second = faces.latin->Kerning(first, second);
    return pair->second;
}

GlyphBitmap Font::Rasterise(char32_t code, const GlyphStyle& style)
{
    return Service<Faces>().For(code).Rasterise(code, style);
}
