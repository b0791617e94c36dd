/*
 * Deals the damage of weapons that have left their unit, and sends them back to their pool
 * afterwards. Arm sets the camp and attack that later hits use. Contacts go through HitOnce, whose
 * list of hurt units lasts until Reset clears it.
 */
#include "game/units/weapons/DepartWeapon.h"

#include "engine/base/Strings.h"
#include "game/core/AssetsManager.h"
#include "game/units/BaseSoldier.h"
#include "game/units/Heading.h"

#include <algorithm>

void DepartWeapon::Fields(FieldList& fields)
{
    BaseWeapon::Fields(fields);
    FIELDS(weaponDamageType, canBeObs, soundPlayTrack, syncEffectToward);
    fields.Add("hitSounds", hit.sounds);
    fields.Add("hitEffect", hit.effect);
    fields.Add("effectDuration", hit.duration);
}

BaseWeapon* DepartWeapon::TakeAny(const TemplatePath& weapon)
{
    // The pool is asked by the path below the weapons folder: "Prefabs/Weapons/Arrow" becomes
    // "Arrow".
    return AssetsManager::Instance().ApplyWeapon(ReplaceAll(weapon.path, "Prefabs/Weapons/", "")).Get();
}

void DepartWeapon::Reset()
{
    BaseWeapon::Reset();
    hurt.clear();
}

void DepartWeapon::Arm(BattleCamp camp, float attack)
{
    weaponCamp = camp;
    weaponAttack = attack;
}

void DepartWeapon::Retire()
{
    if (GetNode().Peek<PoolObjectMark>())
        AssetsManager::Instance().RecyleWeapon(GetNode());
    else
        GetNode().Destroy();
}

BaseSoldier* DepartWeapon::HitOnce(const Collider& other)
{
    const BaseSoldier* touched = BaseSoldier::Of(other);
    if (!touched || std::ranges::any_of(hurt, [&](const Ref<BaseSoldier>& unit) { return unit.Get() == touched; }))
        return nullptr;
    // Hit can return null. Such a unit is not recorded, so a later contact may still hurt it.
    BaseSoldier* victim = Hit(other, weaponCamp, weaponAttack, weaponDamageType);
    if (victim)
        hurt.emplace_back(*victim);
    return victim;
}

void DepartWeapon::OnTriggerBegan(Collider& other)
{
    if (!HitOnce(other))
        return;
    hit.ShowEffect(other, GetNode(), syncEffectToward ? std::optional(ForwardOf(GetNode())) : std::nullopt);
    BattleEffects::PlayOneOf(hit.sounds, soundPlayTrack);
}
