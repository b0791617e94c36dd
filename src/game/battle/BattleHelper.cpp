#include "game/battle/BattleHelper.h"

#include "game/units/BaseSoldier.h"

bool BattleHelper::isSoldiersInRange(float range, const BaseSoldier& a, const BaseSoldier& b)
{
    const Vec3 from = a.Position(), to = b.Position();
    return range >= glm::distance(from, to) - (a.GetBodyDistance(to) + b.GetBodyDistance(from));
}

float BattleHelper::GetGaintEffectRate(std::string_view, SoldierGroupType, float start)
{
    return start;
}
