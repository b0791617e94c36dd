#pragma once

#include <optional>
#include <string>
#include <variant>

// What an expression yields: a number or a text. Attributes are texts, so a text that spells a number counts as one.
class Value {
public:
    Value(double number = 0) : held(number) {}
    Value(std::string text) : held(std::move(text)) {}

    // These two throw std::invalid_argument for a text that is no number, and for a number that is not finite.
    double Number() const;
    std::string Text() const;

    // False for 0, "", "false" and "none".
    bool IsTrue() const;

    bool operator==(const Value& other) const;

private:
    std::optional<double> AsNumber() const;

    std::variant<double, std::string> held;
};
