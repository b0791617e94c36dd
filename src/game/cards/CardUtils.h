#pragma once

#include <string>

class CardUtils {
public:
    // A draw is on offer. Asked every frame.
    static bool CanDraw() { return false; }
    // One of the giants owned, or "" when there is none.
    static std::string GetRanGainGiantId() { return {}; }
};
