#pragma once

#include "engine/render/Sprite.h"
#include "game/progression/GameRewardType.h"

ENUMERATION(MealType, (Null, 0), (Breakfast, 1), (Dinner, 2));

struct EachRewardConfig {
    void Fields(FieldList& fields) { FIELDS(rewardType, coe); }

    GameRewardType rewardType = GameRewardType::Coin;
    std::string coe;
};

struct EachMealConfig {
    void Fields(FieldList& fields) { FIELDS(type, startTime, endTime, mealIcon, titleDes, rewardConfig); }

    MealType type = MealType::Null;
    // Hours of the day, both included.
    int startTime = 0, endTime = 0;
    Sprite mealIcon;
    std::string titleDes;
    std::vector<EachRewardConfig> rewardConfig;
};

// The meals of a day. Of two with the same type, the first counts.
struct MealConfig {
    void Fields(FieldList& fields) { FIELDS(mealConfig); }
    void Init()
    {
        for (const EachMealConfig& meal : mealConfig)
            mealDict.Insert(meal.type, meal);
    }

    std::vector<EachMealConfig> mealConfig;
    OrderedMap<MealType, EachMealConfig> mealDict;
};
