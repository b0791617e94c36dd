/*
 * Supplies the numbers for the War tab's progress lines and switches the arrows over what is left
 * to take. Totals are counted from the map text and remainders from the marker lists, so a
 * remainder is 0 until FinishInit has placed the markers.
 */
#include "game/data/WarData.h"
#include "game/warmap/WarManager.h"

#include <algorithm>

int WarManager::GetTotalOccupyCount() const
{
    const auto& occupied = WarData::Get().areaOccupyDict;
    // The record also holds false entries for areas not yet taken, so the values are counted, not
    // the size.
    return int(std::ranges::count_if(occupied, [](const auto& entry) { return entry.second; }));
}

int WarManager::GetToalAreaCount() const
{
    int passable = 0;
    for (const auto& row : areaTrans)
        for (const Ref<Node>& area : row)
            passable += area && !IsTerrain(*area);
    // Terrain is left out, as are cells the map does not name.
    return passable;
}

int WarManager::GetTotalEnemyCount() const
{
    return map ? map->CountTag("enemy") : 0;
}

int WarManager::GetRemainEnemyCount() const
{
    return int(enemyList.size());
}

int WarManager::GetTotalVillageCount() const
{
    return map ? map->CountTag("foodTime") + map->CountTag("foodDouble") : 0;
}

int WarManager::GetRemainVillageCount() const
{
    return int(foodTimeList.size() + foodDoubleList.size());
}

int WarManager::GetTotalResCount() const
{
    return map ? map->CountTag("diamond") + map->CountTag("iron") : 0;
}

int WarManager::GetRemainResCount() const
{
    return int(diamondMineList.size() + ironMineList.size());
}

int WarManager::GetTotalMiracleCount() const
{
    return map ? map->CountTagContaining("miracle") : 0;
}

int WarManager::GetRemainMiracleCount() const
{
    return int(miracleList.size());
}

namespace {

// Camps and carrot fields are not in these lists, so their markers are left alone. A marker
// without an "Arrow_img" child is skipped.
void ShowArrows(const WarManager& war, bool shown)
{
    for (const auto* list :
         {&war.foodTimeList, &war.foodDoubleList, &war.miracleList, &war.diamondMineList, &war.ironMineList})
        for (const Ref<Node>& marker : *list)
            if (const Ref<Node> arrow = marker ? marker->Find("Arrow_img") : nullptr)
                arrow->SetActive(shown);
}

} // namespace

void WarManager::ShowResArrow()
{
    showArrow = true;
    ShowArrows(*this, true);
}

void WarManager::HideResArrow()
{
    showArrow = false;
    ShowArrows(*this, false);
}
