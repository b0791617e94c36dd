/*
 * Does arithmetic on values far beyond a double, each held as a mantissa `Number` times ten to the
 * power `Digits`. Results are normally brought to a mantissa from 1 up to 10 and rounded to ten
 * decimals, which the comparisons rely on. Sums go through plain doubles when both values fit and
 * through aligned mantissas otherwise; products and quotients work on the two parts separately.
 * Text is read either as a plain number or as mantissa and exponent, and ToString writes a form
 * that TryParse reads.
 */
#include "game/core/BigNumber.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// 308 for the usual 64-bit double.
constexpr int maxDoubleDigits = std::numeric_limits<double>::max_exponent10;

double PowerOfTen(int exponent)
{
    static const auto powers = [] {
        std::array<double, 2 * maxDoubleDigits + 1> table;
        for (int i = -maxDoubleDigits; i <= maxDoubleDigits; ++i)
            table[i + maxDoubleDigits] = std::pow(10.0, i);
        return table;
    }();
    // Outside the table std::pow gives infinity or zero, which callers must allow for.
    const bool isListed = exponent >= -maxDoubleDigits && exponent <= maxDoubleDigits;
    return isListed ? powers[exponent + maxDoubleDigits] : std::pow(10.0, exponent);
}

// Sets both parts untouched, where the constructors would round or normalise them.
BigNumber AsGiven(double number, int digits)
{
    BigNumber value;
    value.Number = number;
    value.Digits = digits;
    return value;
}

// Drops the noise of double arithmetic, so that equal results compare equal: 1.23456789012 becomes
// 1.2345678901.
double Round(double mantissa)
{
    constexpr double scale = 1e10;
    return std::rint(mantissa * scale) / scale;
}

BigNumber Rounded(BigNumber value)
{
    return AsGiven(Round(value.Number), value.Digits);
}

// Normalises one step at a time, which suits a mantissa that is nearly right.
BigNumber ToStandardNum(double number, int digits)
{
    // Zero and infinity would never leave the loops below. Otherwise 0.05 with exponent 3 goes to
    // 0.5 with 2, then 5 with 1.
    if (number == 0 || !std::isfinite(number))
        return AsGiven(number, digits);
    if (std::abs(number) >= 10) {
        for (; std::abs(number) >= 10; ++digits)
            number /= 10;
    } else {
        for (; std::abs(number) < 1; --digits)
            number *= 10;
    }
    return AsGiven(number, digits);
}

// Normalises a finite number, searching for its exponent upward from just below what its binary exponent suggests.
BigNumber QuickToStandardNum(double number)
{
    if (number == 0)
        return BigNumber::Zero();
    constexpr double digitsPerBit = 0.30103;
    const double size = std::abs(number);
    // The loop only counts upward, so the start must not be too high; the -1 makes up for the
    // cast, which rounds negative estimates up. For 1500 the binary exponent 10 gives 3.01, so the
    // search starts at 2, finds 15 and stops at 3 with 1.5.
    int digits = std::max(int(std::ilogb(size) * digitsPerBit) - 1, size < 1 ? -maxDoubleDigits : 0);
    while (size / PowerOfTen(digits) >= 10)
        ++digits;
    // Small numbers are multiplied because 10^2 is exact in a double and 10^-2 is not: 0.05
    // becomes 5 with exponent -2.
    return AsGiven(size < 1 ? number * PowerOfTen(-digits) : number / PowerOfTen(digits), digits);
}

// Whether two values, and their sum or difference with this mantissa, can be worked out as doubles.
bool FitDoubles(BigNumber a, BigNumber b, double resultMantissa)
{
    // Two values at exponent 307 may add up to almost 20e307, past the largest double of about
    // 1.8e308, so there the mantissa decides. If either exponent is lower, the sum fits.
    constexpr int highest = maxDoubleDigits - 1;
    if (std::min(a.Digits, b.Digits) < 1 || std::max(a.Digits, b.Digits) > highest)
        return false;
    return a.Digits < highest || b.Digits < highest || std::abs(resultMantissa) <= 10 * BigNumber::maxDoubleNumber;
}

// The sum of two values of either sign, worked out at the smaller exponent.
BigNumber AddMantissas(BigNumber a, BigNumber b)
{
    if (a.Digits > b.Digits)
        std::swap(a, b);
    // In 64 bits, because the difference of two int exponents can overflow an int.
    const int64_t gap = int64_t(b.Digits) - a.Digits;
    if (gap > BigNumber::LIMIT_PRECISION)
        return b;
    // With 5 and 2e3 the gap is 3, so the sum is 5 + 2000 = 2005 at exponent 0, normalised to
    // 2.005e3.
    const double sum = a.Number + b.Number * PowerOfTen(int(gap));
    return sum == 0 ? BigNumber::Zero() : Rounded(ToStandardNum(sum, a.Digits));
}

std::optional<BigNumber> ParsePlain(std::string_view text)
{
    const std::string_view whole = text.substr(0, text.find('.'));
    if (whole.size() < size_t(maxDoubleDigits)) {
        const auto number = ParseNumber<double>(text);
        return number ? std::optional(Rounded(QuickToStandardNum(*number))) : std::nullopt;
    }
    // Too long for a double, so only the leading digits are read and the rest are cut off, not
    // rounded. A number of 400 digits that starts with 12345 becomes 1.2345... with exponent 399.
    const std::string mantissa = std::string(whole.substr(0, BigNumber::LIMIT_PRECISION)).insert(1, ".");
    return AsGiven(ParseNumber<double>(mantissa).value(), int(whole.size()) - 1);
}

std::optional<BigNumber> ParseScientific(std::string_view text)
{
    const size_t e = text.find('e');
    const auto number = ParseNumber<double>(text.substr(0, e));
    const auto digits = ParseNumber<int>(text.substr(e + 1));
    // Not normalised: "15e2" stays 15 with exponent 2.
    return number && digits ? std::optional(AsGiven(*number, *digits)) : std::nullopt;
}

} // namespace

bool NumberUtils::isNumeric(std::string_view text)
{
    return isScientific(text) && !Contains(text, "e");
}

bool NumberUtils::isScientific(std::string_view text)
{
    // A minus may stand only at the start or right after the 'e', so "-1e-5" passes and "1-2" does
    // not.
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == '-' && text[i - 1] != 'e')
            return false;
    // Checks characters only: "-" passes too, so the parse itself must still be able to fail. A
    // plus sign or a capital E is refused.
    return text.find_first_not_of("0123456789-.e") == std::string_view::npos && std::ranges::count(text, '.') <= 1 &&
           std::ranges::count(text, 'e') <= 1;
}

BigNumber::BigNumber(double number)
{
    constexpr double smallest = 1e-306;
    // Smaller sizes, and NaN, which fails the comparison, leave the default value. The clamp turns
    // infinity into the largest finite double.
    if (std::abs(number) >= smallest)
        *this = Rounded(QuickToStandardNum(
            std::clamp(number, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max())));
}

BigNumber::BigNumber(double number, int digits)
{
    *this = Rounded(number > 10 ? ToStandardNum(number, digits) : AsGiven(number, digits));
}

BigNumber BigNumber::Parse(std::string_view text)
{
    // Text with foreign characters or a leading point counts as zero; text that passes this test
    // but cannot be read throws.
    if (text.starts_with('.') || !NumberUtils::isScientific(text))
        return Zero();
    if (const auto value = TryParse(text))
        return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

std::optional<BigNumber> BigNumber::TryParse(std::string_view text)
{
    if (text == "0")
        return Zero();
    if (text.starts_with('.') || !NumberUtils::isScientific(text))
        return std::nullopt;
    return NumberUtils::isNumeric(text) ? ParsePlain(text) : ParseScientific(text);
}

BigNumber BigNumber::Pow(BigNumber x, int y)
{
    if (y < 0)
        throw std::domain_error("power Count can't be less than Zero!");
    if (y == 1)
        return x;

    // Squares repeatedly: 13 is 1101 in binary, so the squares are x, x^2, x^4 and x^8, and the
    // result is x^8 * x^4 * x. A power of 0 has no bits and gives one, even for a zero base.
    const int bits = std::bit_width(unsigned(y));
    std::array<BigNumber, std::numeric_limits<int>::digits> squares{x};
    for (int bit = 1; bit < bits; ++bit)
        squares[bit] = squares[bit - 1] * squares[bit - 1];

    // Every product is rounded, so the order, largest factor first, decides the last digit.
    BigNumber result = One();
    for (int bit = bits - 1; bit >= 0; --bit)
        if (y >> bit & 1)
            result *= squares[bit];
    return result;
}

double BigNumber::ToDouble() const
{
    // Zero is answered first, because zero times an infinite power of ten would be NaN. Other
    // values too large for a double end at its limits.
    if (IsZero())
        return 0;
    constexpr double largest = std::numeric_limits<double>::max();
    return std::clamp(Number * PowerOfTen(Digits), -largest, largest);
}

int BigNumber::ToInt() const
{
    // Clamped before the cast, which is undefined for a double outside the range of int. The
    // fraction is cut off.
    return int(std::clamp<double>(ToDouble(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string BigNumber::ToString() const
{
    // 1500 is written as "1.5e3", with at most 15 significant digits.
    return IsZero() ? "0" : fmt::format("{:.15G}e{}", Number, Digits);
}

BigNumber BigNumber::operator-() const
{
    return AsGiven(-Number, Digits);
}

BigNumber& BigNumber::operator+=(BigNumber other)
{
    return *this = *this + other;
}

BigNumber& BigNumber::operator-=(BigNumber other)
{
    return *this = *this - other;
}

BigNumber& BigNumber::operator*=(BigNumber other)
{
    return *this = *this * other;
}

BigNumber& BigNumber::operator/=(BigNumber other)
{
    return *this = *this / other;
}

BigNumber operator+(BigNumber a, BigNumber b)
{
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    // 1.5e3 + 2.5e3 is worked out as 1500 + 2500. Exponents below 1 take the other way, so 5 + 7
    // adds the mantissas to 12 and gives 1.2e1.
    return FitDoubles(a, b, a.Number + b.Number) ? BigNumber(a.ToDouble() + b.ToDouble()) : AddMantissas(a, b);
}

BigNumber operator-(BigNumber a, BigNumber b)
{
    return a + -b;
}

BigNumber operator*(BigNumber a, BigNumber b)
{
    if (a.IsZero() || b.IsZero())
        return BigNumber::Zero();
    // Two normal mantissas multiply to less than 100, so one step normalises them: 5e2 * 4e3 is 20
    // with exponent 5, then 2e6.
    return ToStandardNum(Round(a.Number * b.Number), a.Digits + b.Digits);
}

BigNumber operator/(BigNumber a, BigNumber b)
{
    if (b.IsZero())
        throw std::domain_error("division by zero");
    // 2e3 / 8e1 is 0.25 with exponent 2, then 2.5e1.
    return ToStandardNum(Round(a.Number / b.Number), a.Digits - b.Digits);
}

bool operator==(BigNumber a, BigNumber b)
{
    // Zeros are equal whatever their exponents. Other values must match in both parts, so 15 with
    // exponent 2 differs from 1.5 with 3.
    return a.Number == b.Number && (a.Digits == b.Digits || a.IsZero());
}

bool operator>(BigNumber a, BigNumber b)
{
    // With equal signs the larger exponent means the larger size, which for negatives is the
    // smaller value: -3e2 > -2e5. With different signs or a zero, the mantissas alone settle it.
    // This needs normal mantissas, or 15 with exponent 2 would rank below 1.2e3.
    if (a.Digits != b.Digits) {
        if (a.Number > 0 && b.Number > 0)
            return a.Digits > b.Digits;
        if (a.Number < 0 && b.Number < 0)
            return a.Digits < b.Digits;
    }
    return a.Number > b.Number;
}

bool operator<(BigNumber a, BigNumber b)
{
    return b > a;
}

bool operator>=(BigNumber a, BigNumber b)
{
    return !(b > a);
}

bool operator<=(BigNumber a, BigNumber b)
{
    return !(a > b);
}

// "15e2" is parsed as 15 and 2; 15 alone becomes 1.5e1, and multiplying by 1e2 gives 1.5e3.
void FieldTraits<BigNumber>::Read(BigNumber& to, const Value& from, ReadContext& context)
{
    const auto value = BigNumber::TryParse(context.Text(from));
    if (!value)
        context.Fail(from, "must be a number such as 1500 or 1.5e3");
    // The scientific form is taken as written, but "15e2" must compare as 1500 does.
    to = BigNumber(value->Number) * AsGiven(1, value->Digits);
}

void FieldTraits<BigNumber>::Write(const BigNumber& from, JsonWriter& to)
{
    to.Text(from.ToString());
}
