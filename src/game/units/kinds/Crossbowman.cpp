/*
 * Shoots bolts at a fixed speed for a fixed time, both read from the unit's own property. Single
 * shots and volleys share Shoot, which takes a direction and not a landing point.
 */
#include "game/units/kinds/Crossbowman.h"

#include "game/units/states/RangedStates.h"

REGISTER_COMPONENT(Crossbowman);
REGISTER_COMPONENT(CrossbowmanProperty);

void CrossbowmanProperty::Fields(FieldList& fields)
{
    BowSoldierProperty::Fields(fields);
    FIELDS(arrowFlyTime);
}

BaseAI Crossbowman::GetAI()
{
    // It keeps its last clip through the pause, and starts to run before it looks at its target.
    return RangedAI("CrossbowmanAI", *this,
                    {.volley = {.salvos = 2}, .pause = {.playsIdle = false}, .checksBeforeRunning = false});
}

void Crossbowman::ShootAt(const BaseSoldier& target)
{
    // The cast to a reference throws if the unit carries another kind of property.
    const auto& stats = dynamic_cast<const CrossbowmanProperty&>(*soldierProperty);
    Shoot(target.Position() - Position(), stats.shootSpeed, stats.arrowFlyTime, true);
}

void Crossbowman::ShootVolley()
{
    const auto& stats = dynamic_cast<const CrossbowmanProperty&>(*soldierProperty);
    // Each bolt of the volley is silent, because the volley has a sound of its own.
    Shoot(skillTargetPos - Position(), stats.shootSpeed, stats.arrowFlyTime, false);
    PlayVolleySound();
}

void Crossbowman::Shoot(Vec3 dir, float flySpeed, float flyTime, bool playSound)
{
    // Without an arrow to take, nothing flies and no shot is heard.
    const Ref<FiredWeapon> bolt = TakeArrow();
    if (!bolt)
        return;
    FireFlat(*bolt, dir, flySpeed, flyTime);
    if (playSound)
        PlayShootSound();
}
