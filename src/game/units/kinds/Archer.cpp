/*
 * Sends both attacks and volleys through Shoot, which takes an arrow and does nothing, not even
 * play a sound, when there is none.
 */
#include "game/units/kinds/Archer.h"

#include "game/units/states/RangedStates.h"

REGISTER_COMPONENT(Archer);
REGISTER_COMPONENT(ArcherProperty);

BaseAI Archer::GetAI()
{
    return RangedAI("ArcherAI", *this);
}

void Archer::ShootAt(const BaseSoldier& target)
{
    Shoot(Position(), target.Position(), FlyTimeTo(target.Position()), true);
}

void Archer::ShootVolley()
{
    // The flight time is that to the chosen point, so the scatter of the aim does not change it.
    Shoot(Position(), VolleyAim(), FlyTimeTo(skillTargetPos), false);
    PlayVolleySound();
}

void Archer::Shoot(Vec3 startPosition, Vec3 targetPostion, float flyTime, bool playSound)
{
    const Ref<FiredWeapon> arrow = TakeArrow();
    if (!arrow)
        return;
    arrow->Fire(startPosition, targetPostion, flyTime);
    if (playSound)
        PlayShootSound();
}
