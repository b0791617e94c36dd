#pragma once

#include <string>
#include <vector>

// Opens web pages in the player's browser.
class Links {
public:
    // Anything but an http or https address is refused, with a warning. Without a window it is only recorded.
    static bool Open(const std::string& url);
    // What a run without a window would have opened, oldest first.
    static const std::vector<std::string>& Recorded();
};
