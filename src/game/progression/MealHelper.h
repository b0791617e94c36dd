#pragma once

#include "game/progression/MealConfig.h"

class MealHelper {
public:
    // The meal that is being served now, or Null.
    static MealType GetMealType() { return MealType::Null; }
};
