#pragma once

#include <string>
#include <string_view>

class LocalizationHelper {
public:
    // The text of a key in the current language.
    static std::string GetWord(std::string_view key);
};
