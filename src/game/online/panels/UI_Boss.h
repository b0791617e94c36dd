#pragma once

#include "game/ui/UIBase.h"

// The world boss's event.
class UI_Boss : public UIBase {
public:
    // Shows it while an event runs.
    static void Open(std::string_view /*activityId*/, bool /*inMain*/) {}
};
