#pragma once

// Markup is <color=#rrggbb>, <color=#rrggbbaa>, <color=red> and <size=28>, each ended by </color> or </size>. Tags may
// nest. One that is unknown, malformed or without its partner is ordinary text.

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct StyledCharacter {
    char32_t code = 0;
    // None where the text's own colour or size holds.
    std::optional<Color> color;
    std::optional<float> size;
};

std::vector<StyledCharacter> ParseMarkup(std::string_view text);
// The same without looking for tags.
std::vector<StyledCharacter> ParseLiteral(std::string_view text);
std::string StripMarkup(std::string_view text);

// The number of code points outside tags.
int VisibleLength(std::string_view text);
// The first `count` of them, with the tags around them opened and closed.
std::string VisiblePrefix(std::string_view text, int count);
