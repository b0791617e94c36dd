#include "game/data/WarData.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Food.h"

#include <algorithm>

void WarManager::GenerateFood(bool isFirstShowWar)
{
    WarData& record = WarData::Get();
    if (isFirstShowWar)
        for (const MapArea& area : map->areas)
            if (area.tag.starts_with("food") && area.tag.size() == 5)
                record.foodTransList.push_back(area.Key());
    for (size_t i = 0; i < record.foodTransList.size(); ++i)
        if (const auto area = AreaKey::Parse(record.foodTransList[i]))
            ShowObject(ObjectType::Food, area->row, area->column, fmt::format("food{}", i + 1));
    SetFoodShow();
}

void WarManager::SetFoodShow() {}

int WarManager::GetTotalGrowupTime() const
{
    return warConfig.foodGrowupTime;
}

double WarManager::GetFoodGrowupRestTime(float _duration, const std::string&) const
{
    return _duration;
}

void WarManager::GetNextFoodIndex() {}

void WarManager::GetNextFoodIndex(const std::string&) {}

int WarManager::GetFoodAwardTime() const
{
    return 3600;
}

int WarManager::GetFoodAwardTime_Prob() const
{
    return 0;
}

bool WarManager::FoodAllGrowup() const
{
    return std::ranges::all_of(WarData::Get().foodStateDict, [](const auto& entry) { return entry.second; });
}

void WarManager::GetFood(int, int) {}

Ref<UI_Food> WarManager::GetCurAreaFood(int _targetRow, int _targetColumn) const
{
    const Ref<Node> marker = MarkerOn(foodList, _targetRow, _targetColumn);
    return marker ? marker->Get<UI_Food>() : nullptr;
}

ObjectType WarManager::GetCurAreaFoodType(const Node& _food) const
{
    if (_food.tag == "Food1" || _food.tag == "Food2" || _food.tag == "Food3")
        return ObjectType::Food;
    if (_food.tag == "FoodTime")
        return ObjectType::FoodTime;
    return _food.tag == "FoodDouble" ? ObjectType::FoodDouble : ObjectType::Null;
}
