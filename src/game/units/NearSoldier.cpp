/*
 * Carries out melee blows, and softens or refuses damage for the kinds built on them. A weapon's
 * contact arrives in OnWeaponEnter, which lets the weapon settle whether it finds a victim, then
 * shows the blow and may throw a dead one. Incoming damage goes through onGetDamage: ShieldSoldier
 * passes it to its Shield, and AntiChargeSoldier drops what comes from a dash and can end the dash
 * itself.
 */
#include "game/units/NearSoldier.h"

#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/units/DashHelper.h"
#include "game/units/Heading.h"

void NearSoldier::Fields(FieldList& fields)
{
    BaseSoldier::Fields(fields);
    OPTIONAL_FIELDS(weapon);
    FIELDS(isAOE, TowardForward, hitFloatRate);
    hit.Fields(fields);
}

void NearSoldier::CustomAwake()
{
    if (!weapon)
        return;
    weapon->SetHost(*this);
    if (isAOE)
        weapon->LiftDamageLimit();
    InactiveWeapon();
}

void NearSoldier::Reset()
{
    BaseSoldier::Reset();
    EndSwing();
}

void NearSoldier::OnWeaponEnter(Collider& other)
{
    if (BaseSoldier* victim = weapon->Hit(other, soldierCamp, soldierProperty->Attack, DamageType::Near)) {
        ShowHit(other);
        RollFloatDeath(*victim);
    }
}

void NearSoldier::ShowHit(const Collider& victim)
{
    BattleEffects::PlayOneOf(hit.sounds, soldierGroupType);
    hit.ShowEffect(victim, weapon ? weapon->GetNode() : GetNode(),
                   TowardForward ? std::optional(ForwardOf(GetNode())) : std::nullopt);
}

void NearSoldier::RollFloatDeath(BaseSoldier& victim) const
{
    // At 49 the rolls 50 to 99 throw, 50 in 100; at 99 or more none does.
    if (victim.isDead() && Random::Range(0, 100) > hitFloatRate)
        victim.SwitchState(StateName::FloatDead);
}

void Shield::Fields(FieldList& fields)
{
    FIELDS(isOpenShield, dmgRduRate, shieldSounds);
    OPTIONAL_FIELDS(shieldEffect);
}

void Shield::Take(SoldierProperty& bearer, float atk_dmg, DamageType damageType)
{
    // Only Remote hits are softened: at a rate of 0.5 one of 40 is passed on as 20, while a Near
    // one stays 40.
    const bool blocks = isOpenShield && damageType == DamageType::Remote;
    bearer.Damage(damageType, blocks ? atk_dmg * dmgRduRate : atk_dmg);
    if (blocks)
        onShield();
}

void Shield::onShield()
{
    constexpr float shortestShow = 0.5f;
    // A show younger than 0.5 seconds is left to run, so a hail of missiles does not keep
    // restarting it; the sounds wait with it.
    if (!shieldEffect || (shieldEffect->IsActive() && shieldEffect->PlayTime() < shortestShow))
        return;
    shieldEffect->SetActive(false);
    shieldEffect->SetActive(true);
    BattleEffects::PlayOneOf(shieldSounds);
}

void Shield::Reset()
{
    if (shieldEffect)
        shieldEffect->SetActive(false);
}

void ShieldSoldier::Fields(FieldList& fields)
{
    NearSoldier::Fields(fields);
    shield.Fields(fields);
}

void ShieldSoldier::onGetDamage(float atk_dmg, DamageType damageType)
{
    shield.Take(*soldierProperty, atk_dmg, damageType);
}

void ShieldSoldier::Reset()
{
    NearSoldier::Reset();
    shield.Reset();
}

void AntiChargeSoldier::Fields(FieldList& fields)
{
    NearSoldier::Fields(fields);
    FIELDS(isAntiCharge);
}

void AntiChargeSoldier::onGetDamage(float atk_dmg, DamageType damageType)
{
    if (damageType != DamageType::Dash)
        TakeHit(atk_dmg, damageType);
}

void AntiChargeSoldier::AntiCharge(const Collider& other) const
{
    // The cast gives null both when there is no enemy and when the enemy is no rider.
    if (IDashHelper* rider = isAntiCharge ? dynamic_cast<IDashHelper*>(EnemyOf(soldierCamp, other)) : nullptr)
        rider->GetDash().onSkillEnd();
}
