/*
 * Lets terrain act on units and projectiles through contact callbacks. Each obstacle looks up the
 * part it cares about on what touched it, ignores everything else, and does nothing while isOpen
 * is false. Obs_AntiDash and Obs_AntiSpeed lift their lasting effects when the contact ends,
 * whereas Obs_AntiWeapon retires the projectile at once.
 */
#include "game/units/Obstacles.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "game/units/BaseSoldier.h"
#include "game/units/DashHelper.h"
#include "game/units/weapons/DepartWeapon.h"

REGISTER_COMPONENT(Obs_AntiDash);
REGISTER_COMPONENT(Obs_AntiSpeed);
REGISTER_COMPONENT(Obs_AntiWeapon);

void BattleObstacle::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(isOpen);
}

void Obs_AntiDash::Fields(FieldList& fields)
{
    BattleObstacle::Fields(fields);
    FIELDS(continuious);
}

void Obs_AntiDash::OnTriggerContinues(Collider& other)
{
    IDashHelper* rider = isOpen ? other.GetNode().Peek<IDashHelper>() : nullptr;
    if (!rider)
        return;
    rider->GetDash().onSkillEnd();
    // For a rider this also hides the charge effect and halts the contact cooldown, until
    // OnTriggerEnded allows damage again.
    if (continuious)
        rider->SetCanDamage(false);
}

void Obs_AntiDash::OnTriggerEnded(Collider& other)
{
    if (IDashHelper* rider = isOpen && continuious ? other.GetNode().Peek<IDashHelper>() : nullptr)
        rider->SetCanDamage(true);
}

void Obs_AntiSpeed::Fields(FieldList& fields)
{
    BattleObstacle::Fields(fields);
    FIELDS(speedRate);
}

void Obs_AntiSpeed::SetRate(const Collider& other, float rate) const
{
    if (BaseSoldier* soldier = isOpen ? BaseSoldier::Of(other) : nullptr)
        soldier->soldierProperty->MoveSpeedRate = rate;
}

void Obs_AntiWeapon::Fields(FieldList& fields)
{
    BattleObstacle::Fields(fields);
    FIELDS(DispearEffect, antiRate);
}

void Obs_AntiWeapon::OnTriggerBegan(Collider& other)
{
    constexpr float effectSeconds = 0.5f;
    DepartWeapon* projectile = isOpen ? other.GetNode().Peek<DepartWeapon>() : nullptr;
    // At 30 the rolls 0 to 30 stop it, 31 in 100; at 100 none gets through.
    if (!projectile || !projectile->canBeObs || float(Random::Range(0, 100)) > antiRate)
        return;
    // Shown first, while the projectile is still where it was caught.
    BattleEffects::Show(DispearEffect, effectSeconds, projectile->GetNode().Position());
    projectile->Retire();
}
