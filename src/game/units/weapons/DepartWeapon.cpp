#include "game/units/weapons/DepartWeapon.h"

#include "engine/base/Strings.h"
#include "game/core/AssetsManager.h"
#include "game/units/Heading.h"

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
    return AssetsManager::Instance().ApplyWeapon(ReplaceAll(weapon.path, "Prefabs/Weapons/", "")).Get();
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

void DepartWeapon::OnTriggerBegan(Collider& other)
{
    if (!Hit(other, weaponCamp, weaponAttack, weaponDamageType))
        return;
    hit.ShowEffect(other, GetNode(), syncEffectToward ? std::optional(ForwardOf(GetNode())) : std::nullopt);
    BattleEffects::PlayOneOf(hit.sounds, soundPlayTrack);
}
