/*
 * Runs blasts and lasting damage areas on one timer: the collider goes off at colliderTime, and
 * the weapon retires at lifeTime. Detonate takes a blast from the pool, places it and arms it with
 * the carrier's camp and attack. A plain blast hurts through HitOnce, while the damage area keeps
 * its own list of units inside and hurts them directly, again at each interval.
 */
#include "game/units/weapons/ExplosionWeapon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(ExplosionWeapon);
REGISTER_COMPONENT(DotWeapon);

void ExplosionWeapon::Fields(FieldList& fields)
{
    DepartWeapon::Fields(fields);
    FIELDS(lifeTime, colliderTime, cameraShake);
}

void ExplosionWeapon::Detonate(const TemplatePath& explosion, Vec3 position, const DepartWeapon& carrier)
{
    if (const auto blast = Take<ExplosionWeapon>(explosion)) {
        blast->GetNode().SetPosition(position);
        blast->Arm(carrier.weaponCamp, carrier.weaponAttack);
    }
}

void ExplosionWeapon::OnCreate()
{
    DepartWeapon::OnCreate();
    LiftDamageLimit();
}

void ExplosionWeapon::OnEnable()
{
    timer = 0;
    if (cameraShake)
        BattleEffects::ShakeCamera();
    BattleEffects::PlayOneOf(hit.sounds, SoldierGroupType::Machine);
}

void ExplosionWeapon::Reset()
{
    DepartWeapon::Reset();
    timer = 0;
    // Update switched it off during the last use, and a reused blast would otherwise touch
    // nothing.
    weaponCollider->SetEnabled(true);
}

void ExplosionWeapon::Update()
{
    timer += Time::Delta();
    if (timer >= colliderTime)
        weaponCollider->SetEnabled(false);
    if (timer >= lifeTime)
        Retire();
}

void ExplosionWeapon::OnTriggerBegan(Collider& other)
{
    BaseSoldier* victim = HitOnce(other);
    // The vector points from the victim to the blast, just as ThroughWeapon passes the reverse of
    // its flight.
    if (victim && victim->isDead())
        victim->Fall(GetNode().Position() - victim->Position());
}

void DotWeapon::Fields(FieldList& fields)
{
    ExplosionWeapon::Fields(fields);
    FIELDS(damageHeap, damageAllCamp);
}

void DotWeapon::Reset()
{
    ExplosionWeapon::Reset();
    damageTimer = 0;
    damageTargets.clear();
}

void DotWeapon::OnTriggerBegan(Collider& other)
{
    if (BaseSoldier* soldier = BaseSoldier::Of(other)) {
        damageTargets.emplace_back(soldier);
        Damage(*soldier);
    }
}

void DotWeapon::OnTriggerEnded(Collider& other)
{
    if (BaseSoldier* soldier = BaseSoldier::Of(other))
        std::erase(damageTargets, soldier);
}

void DotWeapon::Update()
{
    ExplosionWeapon::Update();
    damageTimer += Time::Delta();
    if (damageTimer < damageHeap)
        return;
    // Time beyond the interval is dropped: with an interval of 1, a tick at 1.02 seconds puts the
    // next a full second later.
    damageTimer = 0;
    for (const Ref<BaseSoldier>& soldier : damageTargets)
        if (soldier)
            Damage(*soldier);
}

void DotWeapon::Damage(BaseSoldier& soldier) const
{
    if (!soldier.isDead() && (damageAllCamp || soldier.soldierCamp != weaponCamp))
        soldier.onGetDamage(weaponAttack, weaponDamageType);
}
