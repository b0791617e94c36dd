#pragma once

#include "game/core/MonoSingleton.h"

// The campaign's map.
class WarManager : public MonoSingleton<WarManager> {
public:
    // Goes on to the next level, where there is one.
    void NextLevel() {}
    // Lays out the map of the current level, where there is one.
    void Init(bool /*save*/) {}

    // The map is about to be shown after a battle.
    bool exitFromBattle = false;
};
