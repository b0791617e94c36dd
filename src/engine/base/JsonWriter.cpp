/*
 * Builds JSON text in one string, with needsComma telling whether the next item must be preceded
 * by a comma. Values and keys pass through Raw, which adds that comma and sets the flag; Key and
 * Open clear it again. Calls must nest properly, since nothing here checks them.
 */
#include "engine/base/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace {

template <class Real>
void WriteReal(JsonWriter& writer, Real value, Real firstScientific)
{
    if (!std::isfinite(value))
        return writer.Text(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");

    // Zero is excluded because it would count as too small. So 0 gives 0.0, while 0.00001 gives
    // 1E-05.
    const bool scientific = value != 0 && (std::abs(value) >= firstScientific || std::abs(value) < Real(1e-4));
    char digits[48];
    const auto format = scientific ? std::chars_format::scientific : std::chars_format::fixed;
    std::string text(digits, std::to_chars(digits, std::end(digits), value, format).ptr);
    if (scientific)
        text[text.find('e')] = 'E';
    else if (text.find('.') == std::string::npos)
        text += ".0";
    writer.Raw(text);
}

} // namespace

void JsonWriter::Key(std::string_view name)
{
    Text(name);
    out += ':';
    needsComma = false;
}

void JsonWriter::Integer(int64_t value)
{
    char digits[24];
    Raw({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void JsonWriter::Number(double value)
{
    // Next to the largest double the rounded digits do not read back, and the value stays as it is.
    constexpr int significantDigits = 15;
    // Rounding to 15 digits drops noise: 0.1 + 0.2 is written as 0.3.
    char digits[32];
    const char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, significantDigits).ptr;
    std::from_chars(digits, end, value);
    WriteReal(*this, value, 1e15);
}

void JsonWriter::Number(float value)
{
    WriteReal(*this, value, 1e7f);
}

void JsonWriter::Text(std::string_view value)
{
    // Raw places any comma before the opening quote; the rest is appended directly so that no
    // comma lands inside the text.
    Raw("\"");
    for (const char c : value) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast keeps UTF-8 bytes from 0x80 up out of this branch where char is signed.
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                out += c;
        }
    }
    out += '"';
}

void JsonWriter::Raw(std::string_view json)
{
    if (needsComma)
        out += ',';
    out += json;
    needsComma = true;
}

void JsonWriter::Open(char bracket)
{
    Raw({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket)
{
    // Skips Raw, so no comma precedes the bracket. The flag must be set here because an empty list
    // leaves it clear.
    out += bracket;
    needsComma = true;
}
