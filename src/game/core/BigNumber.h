#pragma once

#include "engine/base/Fields.h"

#include <optional>
#include <string>
#include <string_view>

// A quantity that may outgrow a double: Number × 10^Digits. Arithmetic brings the mantissa to 1 <= |Number| < 10 and
// keeps ten decimal places. Any value whose mantissa is 0 is zero.
struct BigNumber {
    static constexpr int LIMIT_PRECISION = 10;
    // The largest mantissa that a double holds at exponent 308.
    static constexpr double maxDoubleNumber = 1.7976931348623157, minDoubleNumber = -maxDoubleNumber;

    BigNumber() = default;
    BigNumber(double number);
    // Only a mantissa above 10 is normalised.
    BigNumber(double number, int digits);
    explicit BigNumber(std::string_view text) : BigNumber(Parse(text)) {}

    static BigNumber Zero() { return {}; }
    static BigNumber One() { return {1, 0}; }

    // Reads "1234.5", or "1.5e3" exactly as written. Any other shape of text gives zero, and one of these shapes that
    // is no number ("", "-", "1e") throws std::invalid_argument.
    static BigNumber Parse(std::string_view text);
    // None for every text that is no number.
    static std::optional<BigNumber> TryParse(std::string_view text);
    // Throws std::domain_error for a negative power.
    static BigNumber Pow(BigNumber x, int y);

    bool IsZero() const { return Number == 0; }
    // Held within the finite doubles.
    double ToDouble() const;
    // Cut toward zero, and held within what an int can be.
    int ToInt() const;
    // The saved form: "0", or such as "1.5e3".
    std::string ToString() const;

    BigNumber operator-() const;
    BigNumber& operator+=(BigNumber other);
    BigNumber& operator-=(BigNumber other);
    BigNumber& operator*=(BigNumber other);
    BigNumber& operator/=(BigNumber other);

    double Number = 0;
    int Digits = 0;
};

BigNumber operator+(BigNumber a, BigNumber b);
BigNumber operator-(BigNumber a, BigNumber b);
BigNumber operator*(BigNumber a, BigNumber b);
// Throws std::domain_error when b is zero.
BigNumber operator/(BigNumber a, BigNumber b);

bool operator==(BigNumber a, BigNumber b);
bool operator>(BigNumber a, BigNumber b);
bool operator<(BigNumber a, BigNumber b);
bool operator>=(BigNumber a, BigNumber b);
bool operator<=(BigNumber a, BigNumber b);

DECLARE_FIELD_TRAITS(BigNumber);

// The two shapes of text that BigNumber reads. The empty text has both.
struct NumberUtils {
    static bool isNumeric(std::string_view text);
    static bool isScientific(std::string_view text);
};
