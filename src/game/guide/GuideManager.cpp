#include "game/guide/GuideManager.h"

#include "game/data/GuideData.h"
#include "game/economy/GameManager.h"

#include <algorithm>

REGISTER_COMPONENT(GuideManager);

void GuideManager::ReachCondition(GuideCondition condition)
{
    if (HasReached(condition))
        return;
    GuideData::Get().conditionList.emplace_back(NameOf(condition));
    GameManager::Save();
}

bool GuideManager::HasReached(GuideCondition condition)
{
    return std::ranges::count(GuideData::Get().conditionList, NameOf(condition)) > 0;
}
