#pragma once

#include "engine/base/Enumeration.h"
#include "engine/ui/Markup.h"

ENUMERATION(TextAlign, (TopLeft, 0, "", "top-left"), (Top, 1, "", "top"), (TopRight, 2, "", "top-right"),
            (Left, 3, "", "left"), (Center, 4, "", "center"), (Right, 5, "", "right"),
            (BottomLeft, 6, "", "bottom-left"), (Bottom, 7, "", "bottom"), (BottomRight, 8, "", "bottom-right"));

struct TextFormat {
    float size = 28;
    // The text shrinks as far as this to fit; 0 keeps its size.
    float minSize = 0;
    // Multiplies the distance between lines.
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
};

// Where each character of a text stands in a rectangle. Needs no rasterised glyph.
class TextLayout {
public:
    struct Character {
        char32_t code;
        std::optional<Color> color;
        // Before shrinking, as are the advance and the kerning against the character before.
        float size, advance = 0, kerning = 0;
        // In ems.
        Rect ink;
        bool canStartLine = false;
        Vec2 pen{0};
    };

    TextLayout(const std::vector<StyledCharacter>& text, const TextFormat& format);

    // What it takes at its full size when no line may be wider than `width`.
    Vec2 Measure(float width) const;
    void Arrange(const Rect& area);

    // The rest is about the last arrangement.

    const std::vector<Character>& Characters() const { return characters; }
    // Below 1 when it had to shrink.
    float Scale() const { return scale; }
    bool Overflows() const { return overflows; }
    int LineCount() const { return int(lines.size()); }
    // The characters of a line, without the blanks at its end.
    std::string LineText(int line) const;
    // An upright line before the character of this index; the length of the text stands for its end.
    Rect Caret(int index) const;
    int NearestCaret(Vec2 point) const;

private:
    struct Line {
        // `end` takes in the blanks and the line break that follow `visibleEnd`.
        int begin = 0, visibleEnd = 0, end = 0;
        float width = 0, size = 0, baseline = 0;
        bool splitsWord = false;
        // The pen before its first character and after its last.
        float left = 0, right = 0;
    };

    Line TakeLine(int begin, float width) const;
    // Lines at the full size, with baselines counted from the top of the first.
    std::vector<Line> Break(float width) const;
    static Vec2 SizeOf(const std::vector<Line>& block);
    bool Fits(Vec2 room) const;
    void Place(const Rect& area);

    TextFormat format;
    std::vector<Character> characters;
    std::vector<Line> lines;
    float scale = 1;
    bool overflows = false;
};
