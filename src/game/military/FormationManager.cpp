/*
 * Keeps two counts while a formation is drawn: the population of the whole army, and what each
 * military type may still place. A type has to be set up by InitSoldierRemainPopulationDict after
 * a Reset; until then its soldiers count towards the army alone, with a warning logged. The
 * amounts are in population, not heads, so a count is multiplied by the soldier's weight.
 */
#include "game/military/FormationManager.h"

#include "game/cards/CardManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/military/MilitaryManager.h"

namespace {

const EachSoldierConfig_CSV& RowOf(std::string_view id)
{
    return MilitaryManager::Instance().GetSoldierCsvConfigById(id);
}

} // namespace

// Warns when the type of the kind was not offered, and then there is nothing to count.
const int* FormationManager::RemainOf(std::string_view id) const
{
    const int type = RowOf(id).type;
    const int* remaining = soldierRemainPopulationDict.Find(type);
    if (!remaining)
        Log::Warning("不存在当前类型士兵：{}", type);
    return remaining;
}

void FormationManager::Reset()
{
    CurPopulation = 0;
    selected = notPlaced;
    soldierRemainPopulationDict.clear();
    soldierPopulationLimitDict.clear();
}

void FormationManager::SetCurSelectSoldier(std::string id)
{
    // The new id is stored before the event fires, so a listener already sees it in
    // CurSelectSoldier. Choosing the same kind again fires nothing.
    if (const std::string old = std::exchange(selected, id); old != id)
        onSoldierSelected(old, id);
}

void FormationManager::InitSoldierRemainPopulationDict(int type, const std::vector<std::string>& ids)
{
    // Both entries start out equal, but only the remainder changes as soldiers are placed. The ids
    // must not be empty, since at(0) would throw.
    soldierRemainPopulationDict[type] = soldierPopulationLimitDict[type] =
        RowOf(ids.at(0)).populationLimit + GetSingleSoldierExtraPop(type);
}

void FormationManager::AddPopulation_New(std::string_view id, int count)
{
    CurPopulation += count * WeightOf(id);
    // The remainder stops at 0: with 5 left, two soldiers of weight 2 leave 1.
    if (int* remaining = RemainOf(id))
        *remaining = std::max(0, *remaining - count * WeightOf(id));
    onPopulationChanged();
}

void FormationManager::ReducePopulation_New(std::string_view id, int count)
{
    CurPopulation = std::max(0, CurPopulation - count * WeightOf(id));
    if (int* remaining = RemainOf(id))
        *remaining += count * WeightOf(id);
    onPopulationChanged();
}

int FormationManager::GetRemainPopulation(std::string_view id) const
{
    const int* remaining = RemainOf(id);
    return remaining ? *remaining : 0;
}

int FormationManager::TypeLimit(std::string_view id) const
{
    const int* limit = soldierPopulationLimitDict.Find(RowOf(id).type);
    return limit ? *limit : 0;
}

int FormationManager::WeightOf(std::string_view id)
{
    return RowOf(id).repPopulation;
}

int FormationManager::ArmyLimit()
{
    // Epochs count from 1 and the list from 0, so epoch 1 reads entry 0.
    return ConfigManager::Instance().epochConfig.at(PlayerData::Get().epoch - 1).population + GetAdditionPop();
}

int FormationManager::GetAdditionPop()
{
    return CardManager::Instance().WholeTotal(EffectType::TotalTroopLimit);
}

int FormationManager::GetSingleSoldierExtraPop(int type)
{
    int sum = 0;
    for (const AdditionData& bonus : CardManager::Instance().Additions(EffectType::SoldierLimit))
        sum += int(bonus.coe1) * int(std::ranges::count(bonus.fixedCoe, type));
    return sum;
}
