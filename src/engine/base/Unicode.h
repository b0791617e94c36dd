#pragma once

#include <string>
#include <string_view>

// What Unicode says of characters and of texts that read alike, from the system's Unicode library. A malformed byte
// reads as U+FFFD.

// The canonical composition (NFC): a letter and its accent typed apart become the one character that they show.
std::string ComposedUtf8(std::string_view text);
// What texts that read alike have in common (compatibility composition with case folding): "ALICE" gives "alice", a
// full-width "Ａ" an "a", a no-break space a space, and "Zoë" typed either way the same.
std::string FoldedUtf8(std::string_view text);
// A character that shows nothing of its own: a format character (category Cf, such as the zero-width space, the
// byte-order mark and the marks and overrides of direction), or another that Unicode tells a font to ignore, such as a
// filler or a variation selector.
bool IsInvisible(char32_t c);
// White space by Unicode's White_Space property, the no-break and the ideographic space among them.
bool IsWhiteSpace(char32_t c);
