#pragma once

#include "engine/base/Strings.h"

class LocalizationHelper {
public:
    // Empty, with a logged error, for a key that the table lacks.
    static std::string GetWord(std::string_view id);
    // Whether the table has the key, which asks without an error.
    static bool HasWord(std::string_view id);
    // -1 when the word has no size of its own.
    static int GetFontSize(std::string_view id);
};

// The word of this key, with its {0}, {1} ... filled in.
template <class... Args>
std::string Word(std::string_view id, const Args&... args)
{
    return Format(LocalizationHelper::GetWord(id), args...);
}
