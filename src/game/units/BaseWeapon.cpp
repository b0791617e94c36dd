/*
 * Limits how many hits a weapon deals: Hit checks the allowance, looks for an enemy, hurts it and
 * then counts, so touching a friend or a wall costs nothing.
 */
#include "game/units/BaseWeapon.h"

#include "engine/physics/Collider.h"
#include "game/units/BaseSoldier.h"

#include <limits>

void BaseWeapon::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(damageCount);
    OPTIONAL_FIELDS(weaponModel, weaponCollider);
}

void BaseWeapon::OnCreate()
{
    if (!weaponCollider)
        weaponCollider = GetNode().Get<Collider>();
}

void BaseWeapon::LiftDamageLimit()
{
    // Still an ordinary limit, so canDamage needs no special case.
    damageCount = std::numeric_limits<int>::max();
}

BaseSoldier* BaseWeapon::Hit(const Collider& other, BattleCamp camp, float damage, DamageType type)
{
    BaseSoldier* victim = canDamage() ? BaseSoldier::EnemyOf(camp, other) : nullptr;
    if (victim) {
        victim->onGetDamage(damage, type);
        UpdateDamageCount();
    }
    return victim;
}
