/*
 * Turns a rider's contacts into damage and shows when a charge is ready. OnContact deals the blow
 * and, outside a dash, starts the cooldown that Tick runs up to hurtCD. SetCanDamage switches
 * contact damage off and on, and Reset makes the helper ready for another use.
 */
#include "game/units/DashHelper.h"

#include "engine/physics/Collider.h"
#include "game/units/BaseSoldier.h"

void IDashHelper::ShowSkillEffect(bool shown) const
{
    if (skillEffect)
        skillEffect->SetActive(shown);
}

void IDashHelper::EnableSkillCollider(bool enabled) const
{
    if (skillCollider)
        skillCollider->SetEnabled(enabled);
}

void DashHelper::Tick(float heap)
{
    // While damage is switched off, the cooldown stands still.
    if (!canDashDamage || !inHurtCD)
        return;
    hurtTimer += heap;
    if (hurtTimer >= hostDash.hurtCD) {
        inHurtCD = false;
        hurtTimer = 0;
    }
}

void DashHelper::OnContact(const Collider& other)
{
    const BaseSoldier& rider = hostDash.Rider();
    const bool isDashing = hostDash.GetDash().GetInSkill();
    // A dash ignores a running cooldown, and neither starts nor clears one.
    if (!hostDash.isBeginBattle || !canDashDamage || rider.isDead() || (inHurtCD && !isDashing))
        return;
    BaseSoldier* victim = BaseSoldier::EnemyOf(rider.soldierCamp, other);
    if (!victim)
        return;
    hostDash.ShowChargeHit(other);
    victim->onGetDamage(rider.soldierProperty->Attack, DamageType::Dash);
    if (!isDashing)
        inHurtCD = true;
    if (victim->isDead() && victim->HasState(StateName::FloatDead))
        victim->Fall(isDashing ? std::optional(rider.Position() - victim->Position()) : std::nullopt);
}

void DashHelper::SetCanDamage(bool canDamage)
{
    canDashDamage = canDamage;
    if (!canDamage)
        hostDash.ShowSkillEffect(false);
}

void DashHelper::Reset()
{
    hurtTimer = 0;
    inHurtCD = false;
    canDashDamage = true;
}

void NearDashHelper::Tick(float heap)
{
    DashHelper::Tick(heap);
    if (!canDashDamage || hostDash.GetDash().GetInSkill())
        return;
    // A cooldown hides the effect in any state, but only Chase brings it back; otherwise it stays
    // as it was.
    if (inHurtCD || hostDash.Rider().IsInState(StateName::Chase))
        hostDash.ShowSkillEffect(!inHurtCD);
}
