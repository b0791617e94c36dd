/*
 * Converts a held number or text to whichever form is asked for. AsNumber alone decides whether a
 * text counts as a number, and Number, IsTrue and equality build on it, so "1", "1.0" and "true"
 * all compare equal.
 */
#include "bake/art/Value.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

std::optional<double> Value::AsNumber() const
{
    if (const double* number = std::get_if<double>(&held))
        return *number;
    const std::string& text = std::get<std::string>(held);
    if (text == "true" || text == "false")
        return text == "true";
    double number = 0;
    // The whole text must parse: "12px" stops at the "p" and so yields nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

double Value::Number() const
{
    const std::optional<double> number = AsNumber();
    // Only a held text can fail here, so Text() returns it at once and does not call back into
    // Number().
    if (!number)
        throw std::invalid_argument("'" + Text() + "' is not a number");
    // from_chars also accepts "inf" and "nan".
    if (!std::isfinite(*number))
        throw std::invalid_argument("the result is not a finite number");
    return *number;
}

std::string Value::Text() const
{
    if (const std::string* text = std::get_if<std::string>(&held))
        return *text;
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(Number() * 1e4) / 1e4 + 0.0);
}

bool Value::IsTrue() const
{
    if (const std::optional<double> number = AsNumber())
        return *number != 0;
    return !Text().empty() && Text() != "none";
}

bool Value::operator==(const Value& other) const
{
    return AsNumber() && other.AsNumber() ? AsNumber() == other.AsNumber() : held == other.held;
}
