#pragma once

#include "bake/art/Value.h"

#include <span>
#include <string_view>

// What an expression can see.
class Names {
public:
    // The value of a parameter, or of the loop time "t".
    virtual std::optional<Value> Variable(const std::string& name) const = 0;
    virtual std::optional<std::string> PaletteColour(const std::string& name) const = 0;

protected:
    ~Names() = default;
};

// The value of an attribute: its text with every {expression} worked out. Throws std::invalid_argument.
Value Evaluate(std::string_view attribute, const Names& names);

// Runs one of the functions that docs/art.md lists.
Value CallFunction(const std::string& name, std::span<const Value> arguments, const Names& names);
