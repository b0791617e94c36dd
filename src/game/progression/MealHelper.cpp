/*
 * Finds the configured meal whose hours include the present one, and looks meals up by type.
 */
#include "game/progression/MealHelper.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "game/data/ConfigManager.h"

MealType MealHelper::GetMealType()
{
    const int hour = Clock::Now().Hour();
    // Both ends count by the hour, so a window of 11 to 13 lasts until 13:59. One that crosses
    // midnight, such as 22 to 2, matches no hour.
    for (const auto& [type, meal] : ConfigManager::Instance().mealConfig.mealDict)
        if (meal.startTime <= hour && hour <= meal.endTime)
            return type;
    return MealType::Null;
}

const EachMealConfig* MealHelper::GetMealConfig(MealType type)
{
    const EachMealConfig* meal = ConfigManager::Instance().mealConfig.mealDict.Find(type);
    if (!meal)
        Log::Info("饭的配置不存在：{}", NameOf(type));
    return meal;
}
