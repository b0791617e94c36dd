#pragma once

#include "engine/base/Event.h"

#include <string>

class Utils {
public:
    // Whether the kind of soldier with this name belongs to the current epoch.
    static bool CheckSoldierInEcoph(std::string_view soldierName);

    // UtilsPopups.cpp. A popup goes after `destroyTime` scaled seconds, and with a mask blocks all touches until then.

    static void ShowPopups(const std::string& str, float destroyTime, bool haveMask);
    static void ShowPopups(const std::string& str, float offset, float destroyTime, bool haveMask);
    // Leaves the giants' popups alone.
    static void ClearAllPopups();
    // A short popup that names the giant whose effect helped.
    static void ShowLuckyPopups(const std::string& str, const std::string& giantId, float destroyTime, bool haveMask,
                                Action closeCB = {});
};
