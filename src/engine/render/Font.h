#pragma once

#include "engine/render/Typeface.h"

enum class ChineseScript { Simplified, Traditional };

// The one font of the game: Quicksand Bold, and Noto Sans CJK Bold for what that lacks. Each is opened when it is first
// needed; a call that needs one that is not installed throws.
class Font {
public:
    // In ems. A line is so divided that capitals, digits and Chinese all sit in its middle.
    static constexpr float ascent = 0.98f, descent = 0.27f;

    // Throws, with a message for the player, unless both fonts can be opened.
    static void Require();
    // Picks the regional shapes of Chinese characters and punctuation. Texts on screen follow.
    static void SetChineseScript(ChineseScript script);

    // Whether either font has it. What neither has is drawn as a box.
    static bool Covers(char32_t code);
    static const GlyphMetrics& Measure(char32_t code);
    // In ems, to add to the first one's advance.
    static float Kerning(char32_t first, char32_t second);
    static GlyphBitmap Rasterise(char32_t code, const GlyphStyle& style);
};
