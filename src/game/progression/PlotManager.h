#pragma once

#include "game/core/MonoSingleton.h"

// The story's dialogues.
class PlotManager : public MonoSingleton<PlotManager> {
public:
    void Init() {}
};
