/*
 * Fires at a fixed point and turns to it.
 */
#include "game/units/kinds/Tank.h"

#include "game/units/Heading.h"
#include "game/units/states/RangedStates.h"

REGISTER_COMPONENT(Tank);
REGISTER_COMPONENT(TankProperty);

BaseAI Tank::GetAI()
{
    return UndazedSiegeAI("TankAI", *this);
}

void Tank::ShootAt(const BaseSoldier& target)
{
    // Read once, so flight time, shell and heading agree.
    const Vec3 aim = target.Position();
    Shoot(aim, FlyTimeTo(aim));
    FaceAlong(GetNode(), aim - Position());
}
