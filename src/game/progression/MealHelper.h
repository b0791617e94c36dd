#pragma once

#include "game/progression/MealConfig.h"

// What is served when.
class MealHelper {
public:
    // The meal that is being served now, or Null. Where two windows overlap, the one listed first wins.
    static MealType GetMealType();
    // Null, with a line in the log, for a meal that is not configured.
    static const EachMealConfig* GetMealConfig(MealType type);
};
