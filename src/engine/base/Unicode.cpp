/*
 * Normalises UTF-8 by way of ICU's UTF-16 strings, in the form whose getter the caller passes, and
 * answers questions about single characters from ICU's property tables.
 */
#include "engine/base/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace {

using Instance = const icu::Normalizer2* (*)(UErrorCode&);

std::string Normalized(std::string_view text, Instance instance)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it is not deleted here.
    const icu::Normalizer2* normalizer = instance(status);
    const icu::UnicodeString normalized = normalizer->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size()))), status);
    // The library's own data is built in, so only a broken installation fails here.
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode normalisation failed: ") + u_errorName(status));
    std::string utf8;
    normalized.toUTF8String(utf8);
    return utf8;
}

} // namespace

std::string ComposedUtf8(std::string_view text)
{
    return Normalized(text, &icu::Normalizer2::getNFCInstance);
}

std::string FoldedUtf8(std::string_view text)
{
    return Normalized(text, &icu::Normalizer2::getNFKCCasefoldInstance);
}

bool IsInvisible(char32_t c)
{
    // Neither test covers the other: a variation selector is a nonspacing mark and not a format
    // character, while the Arabic number sign U+0600 is a format character that is not ignorable.
    return u_charType(UChar32(c)) == U_FORMAT_CHAR ||
           u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsWhiteSpace(char32_t c)
{
    return u_isUWhiteSpace(UChar32(c));
}
