#pragma once

#include "game/ui/UIBase.h"

// The arena's ranking.
class UI_Arena : public UIBase {
public:
    // Shows it while the arena is open.
    static void Open() {}
};
