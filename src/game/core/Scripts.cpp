/*
 * Checks a shown text for characters or words that its language should not hold. Both checks first
 * blank out the language names and decode the text to whole code points, so that one index is one
 * character. Each then stops at the first offender and returns it, or returns nothing when the
 * text passes.
 */
#include "game/core/Scripts.h"

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <array>

namespace {

bool IsLatinLetter(char32_t code)
{
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
}

bool IsDigit(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

// Each language's name in the chooser is in its own words.
std::u32string WithoutLanguageNames(std::string_view text)
{
    std::string plain(text);
    // A space takes the name's place, so that the letters on its two sides do not join into one
    // word.
    for (const EnumMember& language : MembersOf(Language()))
        plain = ReplaceAll(plain, language.description, " ");
    return DecodeUtf8(plain);
}

// Whether the letters from `begin` to `end` of `text` are what a Chinese text may write in Latin.
bool IsAllowedLatin(std::u32string_view text, size_t begin, size_t end)
{
    constexpr std::array<std::u32string_view, 5> words{U"R", U"SR", U"SSR", U"SSSR", U"QQ"};
    const std::u32string_view word = text.substr(begin, end - begin);
    // An edge of the text counts as a space, so the rules below need no bounds checks of their
    // own.
    const char32_t before = begin > 0 ? text[begin - 1] : U' ', after = end < text.size() ? text[end] : U' ';
    if (word == U"Lv" || word == U"LV")
        return after == U'.';
    if (word == U"v")
        return IsDigit(after);
    // The brace lets a format string pass before its number is filled in, as in "x{}"; "MB" below
    // accepts "{}MB" likewise.
    if (word == U"x" || word == U"X")
        return IsDigit(before) || IsDigit(after) || after == U'{';
    // Digits are needed on both sides: "15e4" passes, "15e" does not.
    if (word == U"e")
        return IsDigit(before) && IsDigit(after);
    if (word == U"MB")
        return IsDigit(before) || before == U'}';
    return std::ranges::find(words, word) != words.end();
}

} // namespace

std::optional<char32_t> ForeignCharacter(std::string_view text, Language language)
{
    const std::u32string shown = WithoutLanguageNames(text);
    for (const char32_t code : shown) {
        // Any language other than EN and ZH_HK is checked as simplified Chinese.
        const bool foreign = language == Language::EN      ? HasCjk(EncodeUtf8(std::u32string_view(&code, 1)))
                             : language == Language::ZH_HK ? simplifiedOnly.find(code) != simplifiedOnly.npos
                                                           : traditionalOnly.find(code) != traditionalOnly.npos;
        if (foreign)
            return code;
    }
    return std::nullopt;
}

std::optional<std::string> LatinWord(std::string_view text)
{
    const std::u32string shown = WithoutLanguageNames(text);
    for (size_t begin = 0; begin < shown.size();) {
        // A file's path is named by the system.
        if (shown[begin] == U'/' && (begin == 0 || shown[begin - 1] == U'\n' || shown[begin - 1] == U' ')) {
            // A slash starts a path only at the beginning of the text, of a line or after a space,
            // so the one in "3/5" does not. The path runs to the next space or line break.
            while (begin < shown.size() && shown[begin] != U'\n' && shown[begin] != U' ')
                ++begin;
            continue;
        }
        if (!IsLatinLetter(shown[begin])) {
            ++begin;
            continue;
        }
        size_t end = begin;
        while (end < shown.size() && IsLatinLetter(shown[end]))
            ++end;
        // The whole run of letters is judged as one word: "SSR x2" passes, while "SSRx2" yields
        // "SSRx".
        if (!IsAllowedLatin(shown, begin, end))
            return EncodeUtf8(std::u32string_view(shown).substr(begin, end - begin));
        begin = end;
    }
    return std::nullopt;
}
