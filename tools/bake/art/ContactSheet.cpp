/*
 * Draws chosen pictures and library parts as captioned cells on a single sheet image.
 * DrawContactSheet loads the library, then AddPictures and AddParts compose SVG text, render it
 * and append the results to one shared vector of cells. Arrange runs last, because it needs the
 * size of each rendered image to place the cells in rows before pasting them.
 */
#include "bake/art/ContactSheet.h"

#include "bake/Files.h"
#include "bake/art/Composer.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

constexpr int sheetWidth = 1640;
constexpr int gap = 12;
constexpr int captionHeight = 18;
constexpr int letterWidth = 7;

struct Cell {
    std::string caption;
    Image image;
    int x = 0, y = 0;
};

// With no prefixes this is false, so a caller that takes an empty list to mean everything has to
// test for that itself.
bool IsChosen(const std::string& path, const SheetOptions& options)
{
    return std::ranges::any_of(options.prefixes, [&](const std::string& prefix) { return path.starts_with(prefix); });
}

void AddPictures(std::vector<Cell>& cells, Composer& composer, const std::string& file, const SheetOptions& options)
{
    const bool wholeFile = options.prefixes.empty() || IsChosen(file, options);
    const Picture& picture = composer.Open(file.substr(0, file.rfind('.')));
    for (const Variant& variant : picture.variants) {
        if (!wholeFile && !IsChosen(variant.path, options))
            continue;
        const Format format = composer.FormatOf(picture, variant);
        // A still has 0 frames and counts as one cell. options.frames must be at least 1, as
        // std::clamp needs its bounds in order.
        const int shown = std::clamp(format.frames, 1, options.frames);
        for (int i = 0; i < shown; ++i) {
            // A loop is sampled at the start of equal stretches and a one-off in their middle:
            // with 10 frames and 4 shown, a loop gives 0, 2, 5, 7 and a one-off 1, 3, 6, 8.
            const int frame = (format.loop ? 2 * i : 2 * i + 1) * format.frames / (2 * shown);
            const std::string svg =
                composer.Compose(picture, variant, shown > 1 ? format.TimeOf(frame) : format.stillAt);
            const std::filesystem::path path = variant.path;
            cells.push_back(
                {i ? fmt::format("frame {}", frame) : (path.parent_path().filename() / path.filename()).string(),
                 RenderSvg(svg, format.width * options.zoom, format.height * options.zoom)});
        }
    }
}

// Each part with its defaults, on a stage large enough for any, cut down to what it covers.
void AddParts(std::vector<Cell>& cells, Composer& composer, const Element& file, const SheetOptions& options)
{
    constexpr double stage = 600;
    for (const Element& part : file.children) {
        if (part.name != "part")
            continue;
        const std::string& name = part.Require("name");
        // The part's own file and line let an error raised on this made-up call point at the
        // part's definition.
        const Element call{name, {}, {}, part.file, part.line};
        const Picture picture({"svg", {{"width", "260"}, {"height", "170"}}, {call}}, name);
        // The canvas has its origin at the centre of the stage, which leaves 300 units to the left
        // and above. Visible overflow keeps what a part draws outside the 260 by 170 canvas.
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {1}"><style>svg{{overflow:visible}}</style>)"
            R"(<svg width="260" height="170">{2}</svg></svg>)",
            -stage / 2, stage, composer.Compose(picture, picture.variants[0], 0));
        cells.push_back({name, Trimmed(RenderSvg(svg, stage * options.zoom, stage * options.zoom))});
    }
}

Image Arrange(std::vector<Cell>& cells, const Library& library)
{
    int x = gap, y = gap, width = 0, height = 0;
    std::string captions;
    for (Cell& cell : cells) {
        const int across = std::max(cell.image.width, letterWidth * static_cast<int>(cell.caption.size()));
        // The first cell of a row never wraps, so an over-wide one widens the sheet instead. Cells
        // 300 wide start at 12, 324, 636, 948 and 1260; a sixth would reach 1884 with its gap and
        // moves down.
        if (x > gap && x + across + gap > sheetWidth) {
            x = gap;
            // height already covers the tallest cell so far plus a gap, so the new row clears the
            // one above.
            y = height;
        }
        cell.x = x;
        cell.y = y + captionHeight;
        captions += fmt::format(R"(<text x="{}" y="{}"><![CDATA[{}]]></text>)", x, cell.y - 6, cell.caption);
        x += across + gap;
        width = std::max(width, x);
        height = std::max(height, cell.y + cell.image.height + gap);
    }
    Image sheet = RenderSvg(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="Quicksand" font-weight="700" )"
            R"(font-size="13"><rect width="{0}" height="{1}" fill="{2}"/>{3}</svg>)",
            width, height, library.FindColour("sand").value_or("#fff"), captions),
        width, height);
    for (const Cell& cell : cells)
        Paste(sheet, cell.image, cell.x, cell.y);
    return sheet;
}

} // namespace

Image DrawContactSheet(const std::filesystem::path& content, const SheetOptions& options)
{
    const Library library(content);
    std::set<std::string> inputs;
    // The library and inputs are declared first so that they outlive the composer that is given
    // them.
    Composer composer(content, library, inputs);
    std::vector<Cell> cells;
    for (const std::string& file : ListFiles(content / "art"))
        if (IsPictureFile(file))
            AddPictures(cells, composer, file, options);
    // Unlike pictures, library files need a matching prefix such as parts/, so an empty list shows
    // none of them.
    for (const Element& file : library.Files())
        if (IsChosen(std::filesystem::path(file.file).lexically_relative(content / "art"), options))
            AddParts(cells, composer, file, options);
    if (cells.empty())
        throw std::runtime_error("no picture's path starts like that");
    return Arrange(cells, library);
}
