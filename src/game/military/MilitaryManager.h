#pragma once

#include "game/core/MonoSingleton.h"

// The roster of soldiers.
class MilitaryManager : public MonoSingleton<MilitaryManager> {
public:
    void Init() {}
    void RefreshRedPoint() {}
};
