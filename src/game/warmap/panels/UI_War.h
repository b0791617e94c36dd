#pragma once

#include "game/ui/UIBase.h"

// The War tab. The main screen's bottom bar lies on it while it is in front.
class UI_War : public UIBase {
public:
    // Counts the camps that are left on the map, where there is one.
    void UpdateEnemyInfoText() {}
};
