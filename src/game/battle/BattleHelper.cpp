#include "game/battle/BattleHelper.h"

#include "game/cards/CardManager.h"
#include "game/units/BaseSoldier.h"

bool BattleHelper::isSoldiersInRange(float range, const BaseSoldier& a, const BaseSoldier& b)
{
    const Vec3 from = a.Position(), to = b.Position();
    return range >= glm::distance(from, to) - (a.GetBodyDistance(to) + b.GetBodyDistance(from));
}

float BattleHelper::GetGaintEffectRate(std::string_view effectId, SoldierGroupType group, float start)
{
    if (const auto* bonuses = CardManager::Instance().addition.Find(effectId))
        for (const AdditionData& bonus : *bonuses)
            if (bonus.Targets(int(group)))
                start += float(bonus.coe1);
    return start;
}
