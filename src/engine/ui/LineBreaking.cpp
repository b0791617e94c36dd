/*
 * Decides where a line of text may end, by testing the two neighbouring characters in order of
 * precedence.
 */
#include "engine/ui/LineBreaking.h"

namespace {

bool IsOneOf(char32_t code, std::u32string_view set)
{
    return set.find(code) != set.npos;
}

bool IsChinese(char32_t code)
{
    return (code >= 0x2e80 && code <= 0xd7af) || (code >= 0xf900 && code <= 0xfaff) ||
           (code >= 0xfe30 && code <= 0xffef) || (code >= 0x20000 && code <= 0x3ffff);
}

bool IsLatinLetter(char32_t code)
{
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

} // namespace

bool IsBreakingSpace(char32_t code)
{
    return IsOneOf(code, U" \t\u3000\u200b");
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    // Tested first, so a run of blanks stays whole and the break comes after its last one.
    if (IsBreakingSpace(after))
        return false;
    if (IsBreakingSpace(before))
        return true;
    if (IsOneOf(after, U"，。、；：？！）》〉」』】〕］｝”’…—～·％,.;:?!)]}%~") ||
        IsOneOf(before, U"（《〈「『【〔［｛“‘([{"))
        return false;
    // A hyphen needs a letter after it: "well-known" may break, "3-4" may not.
    return IsChinese(before) || IsChinese(after) || (IsOneOf(before, U"-–—…/") && IsLatinLetter(after));
}
