/*
 * Cuts, searches and fills text, and makes type names readable. Split and Trim return views, so
 * their argument must outlive the result; the others build new strings.
 */
#include "engine/base/Strings.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // What follows the last separator is a piece as well: "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Replacements
    // are not searched again: "aaa" with "aa" to "a" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments)
{
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        const auto index =
            close == std::string_view::npos ? std::nullopt : ParseNumber<size_t>(pattern.substr(i + 1, close - i - 1));
        // When the braces hold no usable index, only the "{" is copied and the scan goes on behind
        // it, so "{{0}" with "x" gives "{x". Inserted arguments are not scanned.
        if (index && *index < arguments.size()) {
            result += arguments.begin()[*index];
            i = close;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

std::string NameOfType(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}
