#pragma once

#include <string>

// The system's clipboard while a window is open; otherwise one that only this run sees.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};
