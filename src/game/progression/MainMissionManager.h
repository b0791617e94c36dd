#pragma once

#include "game/core/MonoSingleton.h"

// The missions that lead from one epoch to the next.
class MainMissionManager : public MonoSingleton<MainMissionManager> {
public:
    void Init() {}
    // Finds the miracles of the war levels already passed.
    void RefreshMiracle() {}
    // Repairs the miracles of a save older than 1.1.0.
    void RefreshMiracleData() {}
};
