/*
 * Fires bolts along the ground, at a target for an attack or at the skill's point for a volley.
 * Both hand a direction to the private Shoot, which releases the bolt that ApplyWeapon supplied
 * and hidden.
 */
#include "game/units/kinds/Ballista.h"

#include "game/units/EnemySearch.h"
#include "game/units/states/RangedStates.h"

REGISTER_COMPONENT(Ballista);
REGISTER_COMPONENT(BallistaProperty);

void BallistaProperty::Fields(FieldList& fields)
{
    RemoteSoldierProperty::Fields(fields);
    FIELDS(arrowFlyTime);
}

void Ballista::Fields(FieldList& fields)
{
    SiegeSoldier::Fields(fields);
    FIELDS(isHitPush);
}

BaseAI Ballista::GetAI()
{
    return SiegeAI("BallistaAI", *this);
}

Ref<BaseSoldier> Ballista::onSelectTarget()
{
    const EnemySearch enemies(*this);
    // A random choice among those in range spreads the fire; the farthest enemy serves when nobody
    // is in range.
    const Ref<BaseSoldier> noticed = enemies.RandomWithin(soldierProperty->AlertDistance);
    return noticed ? noticed : enemies.Farthest();
}

Ref<FiredWeapon> Ballista::ApplyWeapon()
{
    const Ref<FiredWeapon> bolt = SiegeSoldier::ApplyWeapon();
    if (bolt)
        bolt->GetNode().SetActive(false);
    return bolt;
}

void Ballista::ShootAt(const BaseSoldier& target)
{
    Shoot(target.Position() - Position(), true);
}

void Ballista::ShootVolley()
{
    Shoot(skillTargetPos - Position(), false);
    PlayVolleySound();
}

void Ballista::Shoot(Vec3 dir, bool playSound)
{
    // Empty when nothing is loaded, and then no shot or attack sound follows.
    const Ref<FiredWeapon> bolt = ReleaseBullet();
    if (!bolt)
        return;
    if (auto* through = dynamic_cast<ThroughWeapon*>(bolt.Get()))
        through->isHitPush = isHitPush;
    // A cast to a reference throws std::bad_cast on failure, so a Ballista must carry a
    // BallistaProperty.
    const auto& stats = dynamic_cast<const BallistaProperty&>(*soldierProperty);
    FireFlat(*bolt, dir, stats.shootSpeed, stats.arrowFlyTime);
    if (playSound)
        PlayShootSound();
}
