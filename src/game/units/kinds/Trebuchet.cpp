/*
 * Builds a siege machine's states with retargeting on, so that a pause that runs out asks
 * onSelectTarget for the nearest enemy instead of keeping the old target.
 */
#include "game/units/kinds/Trebuchet.h"

#include "game/units/EnemySearch.h"
#include "game/units/states/RangedStates.h"

REGISTER_COMPONENT(Trebuchet);
REGISTER_COMPONENT(TrebuchetProperty);

BaseAI Trebuchet::GetAI()
{
    return SiegeAI("TrebuchetAI", *this, {.retargets = true});
}

Ref<BaseSoldier> Trebuchet::onSelectTarget()
{
    return EnemySearch(*this).Nearest();
}

void Trebuchet::ShootAt(const BaseSoldier& target)
{
    Shoot(target.Position(), FlyTimeTo(target.Position()));
}

void Trebuchet::ShootVolley()
{
    Shoot(VolleyAim(), FlyTimeTo(skillTargetPos));
}
