#pragma once

#include "game/ui/UIBase.h"

// The World tab. The main screen's bottom bar lies on it while it is in front.
class UI_World : public UIBase {
public:
    void RefreshMiraclePoint() {}
};
