#pragma once

#include <charconv>
#include <fmt/core.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// The pieces between separators, empty ones included. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

// The number that the whole text spells, whatever the locale; none when it spells none or the number does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments);

// Fills the {0}, {1} ... of a text from the content. Surplus arguments are ignored, and a placeholder without an
// argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FillPlaceholders(pattern, {fmt::format("{}", args)...});
}

// The type's name as the source spells it.
std::string NameOfType(const std::type_info& type);
