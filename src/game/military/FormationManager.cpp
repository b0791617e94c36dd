#include "game/military/FormationManager.h"

#include "game/military/MilitaryManager.h"

void FormationManager::AddPopulation_New(std::string_view id, int count)
{
    CurPopulation += count * MilitaryManager::Instance().GetSoldierCsvConfigById(id).repPopulation;
}
