#pragma once

#include "game/core/MonoSingleton.h"

// The campaign's map.
class WarManager : public MonoSingleton<WarManager> {
public:
    // Goes on to the next level, where there is one.
    void NextLevel() {}
};
