#pragma once

#include <string>
#include <string_view>

// Reads the code point at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
// Whether any character is Chinese, Japanese or Korean writing or their full-width punctuation.
bool HasCjk(std::string_view text);
