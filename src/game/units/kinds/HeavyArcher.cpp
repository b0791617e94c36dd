/*
 * Turns each shot of an archer into three that share one flight time.
 */
#include "game/units/kinds/HeavyArcher.h"

#include "game/units/Heading.h"
#include "game/units/states/RangedStates.h"

REGISTER_COMPONENT(HeavyArcher);
REGISTER_COMPONENT(HeavyArcherPerproty);

BaseAI HeavyArcher::GetAI()
{
    return RangedAI("HeavyArcherAI", *this, {.shot = {.resetsTriggers = true}});
}

void HeavyArcher::ShootAt(const BaseSoldier& target)
{
    ShootThree(target.Position(), FlyTimeTo(target.Position()), true, true);
}

void HeavyArcher::ShootVolley()
{
    // The centre arrow is silent here, while the side arrows and the volley sound are heard.
    ShootThree(VolleyAim(), FlyTimeTo(skillTargetPos), false, true);
    PlayVolleySound();
}

void HeavyArcher::ShootThree(Vec3 aim, float flyTime, bool centreSounds, bool sidesSound)
{
    // Flattened and brought to length 1, so the side arrows keep the aim's height: with right at
    // (1, 0, 0), an aim of (0, 0, 10) gives (1, 0, 10) and (-1, 0, 10).
    const Vec3 right = DirectionOf(Flat(RightOf(GetNode())));
    Shoot(Position(), aim, flyTime, centreSounds);
    Shoot(Position(), aim + right, flyTime, sidesSound);
    Shoot(Position(), aim - right, flyTime, sidesSound);
}
