/*
 * Keeps a unit's health and speed rates: damage lowers CurHealth to no less than zero, and
 * reaching zero passes the death on to hostSoldier.
 */
#include "game/units/SoldierProperty.h"

#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(SoldierProperty);
REGISTER_COMPONENT(RemoteSoldierProperty);

void SoldierProperty::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(Health, Attack, Speed, AttackCD, RawAttackSpeedRate, AttackDistance, AlertDistance);
}

void SoldierProperty::Damage(DamageType damageType, float dmg)
{
    if (isDead)
        return;
    CurHealth = std::max(0.0f, CurHealth - dmg);
    if (CurHealth <= 0)
        onDead(damageType != DamageType::Explosion && damageType != DamageType::Through);
}

void SoldierProperty::onDead(bool switchDead)
{
    // Set before the host is told, so that damage dealt while it handles the death is ignored by
    // Damage.
    isDead = true;
    hostSoldier->onDead(switchDead);
}

void SoldierProperty::ResetHealth()
{
    isDead = false;
    CurHealth = Health;
}

void SoldierProperty::Reset()
{
    ResetHealth();
    // Starts again from the template's rate, which skills leave alone.
    BaseAttackSpeedRate = RawAttackSpeedRate;
    AtkSpdModRate = MoveSpeedRate = 1;
}

void RemoteSoldierProperty::Fields(FieldList& fields)
{
    SoldierProperty::Fields(fields);
    FIELDS(minAttackDistance, shootSpeed);
}
