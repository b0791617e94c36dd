#pragma once

#include "game/core/MonoSingleton.h"

// The roster of soldiers.
class MilitaryManager : public MonoSingleton<MilitaryManager> {
public:
    void Init() {}
    void RefreshRedPoint() {}
    // Whether any military type can be upgraded or evolved now. Asked every frame.
    bool HaveCanUpgrade() const { return false; }
};
