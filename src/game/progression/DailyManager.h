#pragma once

#include "game/core/MonoSingleton.h"

// Rolls the day over.
class DailyManager : public MonoSingleton<DailyManager> {
public:
    // Called after each second's income.
    void Refresh() {}
};
