/*
 * Flies weapons in fixed steps from Launch until flyTimer reaches flyTime, then retires them and
 * calls OnFlyEnd with their last position. Each Fire sets the course and heading before Launch
 * switches the collider on, and Advance moves the node. The exploding kinds ignore contacts and
 * detonate in OnFlyEnd.
 */
#include "game/units/weapons/Projectiles.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/units/BaseSoldier.h"
#include "game/units/Heading.h"
#include "game/units/weapons/ExplosionWeapon.h"

REGISTER_COMPONENT(ParabolaWeapon);
REGISTER_COMPONENT(CannonballWeapon);
REGISTER_COMPONENT(StraightWeapon);
REGISTER_COMPONENT(StraightExWeapon);
REGISTER_COMPONENT(ThroughWeapon);

void FiredWeapon::OnCreate()
{
    DepartWeapon::OnCreate();
    SetFlying(false);
}

void FiredWeapon::OnDisable()
{
    SetFlying(false);
}

void FiredWeapon::SetFlying(bool value)
{
    isFly = value;
    if (weaponCollider)
        weaponCollider->SetEnabled(value);
}

void FiredWeapon::Launch(float seconds)
{
    flyTime = seconds;
    flyTimer = 0;
    SetFlying(true);
}

void FiredWeapon::FixedUpdate()
{
    if (!isFly)
        return;
    flyTimer += Time::fixedStep;
    if (flyTimer < flyTime) {
        Advance();
        return;
    }
    // Read before Retire, which may recycle or destroy the node.
    const Vec3 position = GetNode().Position();
    Retire();
    OnFlyEnd(position);
}

void Parabola::Aim(Vec3 start, Vec3 target, float flyTime)
{
    // The divisor is at least one fixed step, so a flight time of zero does not divide by zero.
    speed = (target - start) / std::max(flyTime, Time::fixedStep);
    // Over the flight gravity changes the height by g * flyTime * flyTime / 2, and this cancels
    // it: with g = -10 and 2 seconds, the upward speed gains 10.
    speed.y -= 0.5f * g * flyTime;
}

void Parabola::Step(Node& node, float flyTimer) const
{
    const Vec3 velocity = speed + Vec3(0, flyTimer * g, 0);
    FaceAlong(node, velocity);
    node.SetPosition(node.Position() + velocity * Time::fixedStep);
}

void ParabolaWeapon::Fields(FieldList& fields)
{
    FiredWeapon::Fields(fields);
    fields.Add("g", arc.g);
}

void ParabolaWeapon::Fire(Vec3 startPosition, Vec3 targetPostion, float seconds)
{
    arc.Aim(startPosition, targetPostion, seconds);
    GetNode().SetPosition(startPosition);
    FaceAlong(GetNode(), arc.speed);
    Launch(seconds);
}

void CannonballWeapon::Fields(FieldList& fields)
{
    ParabolaWeapon::Fields(fields);
    REQUIRED_FIELDS(explosionWeapon);
}

void CannonballWeapon::OnFlyEnd(Vec3 position)
{
    ExplosionWeapon::Detonate(explosionWeapon, position, *this);
}

void StraightWeapon::Fire(Vec3 startPosition, Vec3 targetPostion, float seconds)
{
    startPos = startPosition;
    targetPos = targetPostion;
    GetNode().SetPosition(startPos);
    FaceAlong(GetNode(), targetPos - startPos);
    Launch(seconds);
}

void StraightWeapon::Advance()
{
    // Advance runs only while flyTimer is below flyTime, so the divisor is above zero and the
    // ratio stays under 1.
    GetNode().SetPosition(glm::mix(startPos, targetPos, flyTimer / flyTime));
}

void StraightWeapon::OnTriggerBegan(Collider& other)
{
    FiredWeapon::OnTriggerBegan(other);
    // The next fixed step now ends the flight, and retires the bullet without moving it.
    flyTimer = flyTime;
}

void StraightExWeapon::Fields(FieldList& fields)
{
    StraightWeapon::Fields(fields);
    REQUIRED_FIELDS(explosionWeapon);
}

void StraightExWeapon::OnFlyEnd(Vec3 position)
{
    ExplosionWeapon::Detonate(explosionWeapon, position, *this);
}

void ThroughWeapon::Fields(FieldList& fields)
{
    FiredWeapon::Fields(fields);
    FIELDS(FloatDead, isHitPush, pushDistance, pushTime);
}

void ThroughWeapon::Fire(Vec3 dir, float speed, float seconds)
{
    flyDir = dir;
    flySpeed = speed;
    FaceAlong(GetNode(), dir);
    Launch(seconds);
}

void ThroughWeapon::Advance()
{
    if (canDamage())
        GetNode().SetPosition(GetNode().Position() + flyDir * flySpeed * Time::fixedStep);
    else
        Retire();
}

void ThroughWeapon::OnTriggerBegan(Collider& other)
{
    FiredWeapon::OnTriggerBegan(other);
    // What follows does not depend on HitOnce: an enemy that touches the bolt again is not hurt
    // twice, but can be pushed again.
    BaseSoldier* victim = BaseSoldier::EnemyOf(weaponCamp, other);
    if (!victim)
        return;
    const Vec3 forward = ForwardOf(GetNode());
    if (FloatDead && isHitPush)
        victim->PushPosition(forward, pushDistance, pushTime);
    // The hit came first, so a unit killed by this contact is already dead here.
    if (victim->isDead() && FloatDead)
        victim->Fall(-forward);
    else if (victim->isDead())
        victim->SwitchState(StateName::Dead);
}
