#pragma once

#include "engine/base/Event.h"

#include <string>

class Utils {
public:
    // A short popup that names the giant whose effect helped.
    static void ShowLuckyPopups(const std::string& str, const std::string& giantId, float destroyTime, bool haveMask,
                                Action closeCB = {});
};
