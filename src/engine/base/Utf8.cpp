/*
 * Converts between UTF-8 and code points. Decoding goes through NextCodePoint, which moves at
 * least one byte per call, so the loops over it end on malformed text too.
 */
#include "engine/base/Utf8.h"

#include <bit>

char32_t NextCodePoint(std::string_view text, size_t& offset)
{
    constexpr char32_t replacement = 0xfffd;
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    // The offset must be below the text's size. From here on it stands behind the lead byte, and a
    // malformed sequence leaves it there, so that the next call starts at the very next byte.
    const auto lead = uint8_t(text[offset++]);
    // The leading one bits give the length: none for ASCII, three for 0xE2. A single one marks a
    // continuation byte, which cannot lead.
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size())
        return replacement;

    // The shift binds first: for length 3 the mask is 0x0F, so E2 82 AC starts from 2 and ends as
    // 0x20AC.
    char32_t code = lead & 0x7f >> length;
    for (const char byte : text.substr(offset, length - 1)) {
        if ((byte & 0xc0) != 0x80)
            return replacement;
        code = code << 6 | (byte & 0x3f);
    }
    // Refuses overlong forms, such as C0 80 for 0, as well as surrogates and what lies beyond
    // Unicode.
    if (code < smallestOfLength[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return replacement;
    offset += length - 1;
    return code;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();)
        codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints)
{
    constexpr uint8_t leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t code : codePoints) {
        // Counts the continuation bytes: 0x20AC passes two of the limits, so its lead is 0xE0 |
        // 0x2 and two bytes of six bits follow.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += char(leads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            text += char(0x80 | (code >> 6 * i & 0x3f));
    }
    return text;
}

bool HasCjk(std::string_view text)
{
    const auto isCjk = [](char32_t code) {
        return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
               (code >= 0xff00 && code <= 0xffef) || (code >= 0x20000 && code <= 0x2ffff);
    };
    for (size_t offset = 0; offset < text.size();)
        if (isCjk(NextCodePoint(text, offset)))
            return true;
    return false;
}
