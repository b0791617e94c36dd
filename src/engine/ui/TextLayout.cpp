/*
 * Breaks measured characters into lines and gives each a pen position in a rectangle whose y axis
 * points up. The constructor measures every character once at full size; Break and TakeLine form
 * lines from that, for Measure as well as for Arrange. Arrange tries smaller scales until Fits
 * agrees or the smallest size is reached, then Place turns the lines into final coordinates. Line
 * and caret queries read that result, so Arrange must have run before them.
 */
#include "engine/ui/TextLayout.h"

#include "engine/base/Utf8.h"
#include "engine/render/Font.h"
#include "engine/ui/LineBreaking.h"

namespace {

// Rounding must not wrap a text in a rectangle that was sized for it.
constexpr float tolerance = 0.05f;

bool IsInvisible(char32_t code)
{
    // These keep their place in `characters`, so that indices still match the text, but have no
    // advance and no ink.
    return code < ' ' || code == 0x7f || (code >= 0x200b && code <= 0x200f) || (code >= 0xfe00 && code <= 0xfe0f) ||
           code == 0xfeff;
}

} // namespace

TextLayout::TextLayout(const std::vector<StyledCharacter>& text, const TextFormat& format) : format(format)
{
    characters.reserve(text.size());
    // The first character is treated as if it followed a line break.
    char32_t before = '\n';
    for (const StyledCharacter& styled : text) {
        const char32_t code = styled.code == '\t' ? U' ' : styled.code;
        Character character{code, styled.color, styled.size.value_or(format.size)};
        if (!IsInvisible(code)) {
            const GlyphMetrics& metrics = Font::Measure(code);
            character.advance = metrics.advance * character.size;
            character.kerning = Font::Kerning(before, code) * character.size;
            character.ink = metrics.ink;
        }
        character.canStartLine = CanBreakBetween(before, code);
        characters.push_back(character);
        before = code;
    }
}

Vec2 TextLayout::Measure(float width) const
{
    // Break returns one line even for no text, which would have a height.
    return characters.empty() ? Vec2(0) : SizeOf(Break(width));
}

void TextLayout::Arrange(const Rect& area)
{
    const float smallest = format.minSize > 0 ? format.minSize : format.size;
    for (float size = format.size;; size = std::max(size - 1, smallest)) {
        scale = size < format.size ? size / format.size : 1;
        // The room is enlarged instead of the characters being shrunk: at size 21 of 28 the scale
        // is 0.75, and an area 300 wide is broken as 400.
        lines = Break(area.Size().x / scale);
        overflows = !Fits(area.Size() / scale);
        if (!overflows || size <= smallest)
            break;
    }
    Place(area);
}

TextLayout::Line TextLayout::TakeLine(int begin, float width) const
{
    Line line{begin, begin, begin};
    std::optional<Line> upToLastBreak;
    float pen = 0;
    for (int i = begin; i < int(characters.size()); ++i) {
        const Character& character = characters[i];
        // A line takes its first non-blank character whatever the width, so each call moves
        // forward and Break comes to an end.
        const bool hasInk = line.visibleEnd > begin;
        if (character.code == '\n') {
            line.end = i + 1;
            break;
        }
        if (character.canStartLine && hasInk)
            upToLastBreak = line;

        pen += character.advance + (i > begin ? character.kerning : 0);
        if (!IsBreakingSpace(character.code)) {
            if (format.wrap && hasInk && pen > width + tolerance) {
                // Marks the line only when it has no earlier break to return to. With advances of
                // 10 and a width of 35, "ab cd" goes back to "ab" and its blank, while "abcd" is
                // split after "abc".
                line.splitsWord = true;
                return upToLastBreak.value_or(line);
            }
            line.visibleEnd = i + 1;
            line.width = pen;
            line.size = std::max(line.size, character.size);
        }
        line.end = i + 1;
    }
    // A line of blanks still needs a height. It takes the size of its first character, or the
    // format's size if it has none.
    if (line.size == 0)
        line.size = line.end > begin ? characters[begin].size : format.size;
    return line;
}

std::vector<TextLayout::Line> TextLayout::Break(float width) const
{
    std::vector<Line> block = {TakeLine(0, width)};
    block[0].baseline = -Font::ascent * block[0].size;
    while (true) {
        const Line& above = block.back();
        // A closing line break adds an empty line where a caret can stand. That line ends where it
        // begins; without the first test its preceding line break would count again and the loop
        // would go on forever.
        const bool endsInBreak = above.end > above.begin && characters[above.end - 1].code == '\n';
        if (above.end == int(characters.size()) && !endsInBreak)
            return block;
        Line line = TakeLine(above.end, width);
        line.baseline = above.baseline - (Font::descent * above.size + Font::ascent * line.size) * format.lineSpacing;
        block.push_back(line);
    }
}

Vec2 TextLayout::SizeOf(const std::vector<Line>& block)
{
    return {std::ranges::max(block, {}, &Line::width).width, Font::descent * block.back().size - block.back().baseline};
}

bool TextLayout::Fits(Vec2 room) const
{
    // Height is judged by ink, not by line height, so a text may fit though its lines are taller
    // than the room. Without ink the difference is negative infinity, which fits.
    float top = -INFINITY, bottom = INFINITY;
    for (const Line& line : lines) {
        if (line.splitsWord || line.width > std::max(room.x, 0.0f) + tolerance)
            return false;
        for (int i = line.begin; i < line.visibleEnd; ++i)
            if (const Character& character = characters[i]; !character.ink.IsEmpty()) {
                top = std::max(top, line.baseline + character.ink.max.y * character.size);
                bottom = std::min(bottom, line.baseline + character.ink.min.y * character.size);
            }
    }
    return top - bottom <= room.y + tolerance;
}

void TextLayout::Place(const Rect& area)
{
    // The alignments form a grid of three by three: BottomRight is 8, so 8 % 3 = 2 gives 1 across,
    // and 8 / 3 = 2 gives 1 down.
    const float fromLeft = float(int(format.align) % 3) / 2;
    // Must be taken before the loop, which replaces the baselines that SizeOf reads.
    const float spareHeight = area.Size().y - SizeOf(lines).y * scale;
    // Where only the glyphs fit, and not the room above and below them, the middle is the one place for them.
    const float fromTop = spareHeight < 0 && !overflows ? 0.5f : float(int(format.align) / 3) / 2;

    for (Line& line : lines) {
        line.baseline = area.max.y - spareHeight * fromTop + line.baseline * scale;
        line.left = line.right = area.min.x + (area.Size().x - line.width * scale) * fromLeft;
        for (int i = line.begin; i < line.end; ++i) {
            Character& character = characters[i];
            character.pen = {line.right + (i > line.begin ? character.kerning * scale : 0), line.baseline};
            line.right = character.pen.x + character.advance * scale;
        }
    }
}

std::string TextLayout::LineText(int line) const
{
    std::u32string text;
    for (int i = lines.at(line).begin; i < lines[line].visibleEnd; ++i)
        text += characters[i].code;
    return EncodeUtf8(text);
}

Rect TextLayout::Caret(int index) const
{
    // The last line is left out of the search, so it serves as the answer for the end of the text.
    const Line& line = *std::find_if(lines.begin(), lines.end() - 1, [&](const Line& one) { return index < one.end; });
    const float x = index < line.end ? characters[index].pen.x : line.right;
    const float size = line.size * scale;
    return {{x, line.baseline - Font::descent * size}, {x, line.baseline + Font::ascent * size}};
}

int TextLayout::NearestCaret(Vec2 point) const
{
    // A point above the text lands in the first line, one below it in the last.
    const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const Line& one) {
        return point.y >= one.baseline - Font::descent * one.size * scale;
    });
    // The end of any other line is the start of the next.
    const int last = line == lines.end() - 1 ? line->end : line->end - 1;
    int index = line->begin;
    // Passing the middle of a character moves the caret behind it: with the pen at 40 and an
    // advance of 10, 44 stays before it and 46 goes after.
    while (index < last && point.x > characters[index].pen.x + characters[index].advance * scale / 2)
        ++index;
    return index;
}
