/*
 * Aims, loads and fires for the units that shoot. TakeProjectile fetches a projectile and arms it
 * with the shooter's camp and attack, and BowSoldier adds a near weapon for close blows.
 * SiegeSoldier works in steps: PrepareShot hangs a projectile on FirePostion and keeps it in
 * curBullet, then Shoot releases it or EndShot takes it back. Its Update also watches for enemies
 * that come too close and can put the machine into Daze.
 */
#include "game/units/RemoteSoldier.h"

#include "game/battle/BattleHelper.h"
#include "game/units/EnemySearch.h"
#include "game/units/Heading.h"
#include "game/units/SoldierSkill.h"

void RemoteSoldier::Fields(FieldList& fields)
{
    BaseSoldier::Fields(fields);
    REQUIRED_FIELDS(weapon);
    FIELDS(ShootSound);
}

Ref<BaseSoldier> RemoteSoldier::onSelectTarget()
{
    const EnemySearch enemies(*this);
    // A random choice within alert range means that shooters side by side need not all pick the
    // same enemy; with nobody there the nearest is taken, at any distance.
    const Ref<BaseSoldier> noticed = enemies.RandomWithin(soldierProperty->AlertDistance);
    return noticed ? noticed : enemies.Nearest();
}

bool RemoteSoldier::IsClose(const BaseSoldier& other) const
{
    return BattleHelper::isSoldiersInRange(RemoteProperty().minAttackDistance, *this, other);
}

Ref<BaseSoldier> RemoteSoldier::FirstCloseEnemy() const
{
    return EnemySearch(*this).FirstInRange(RemoteProperty().minAttackDistance);
}

const RemoteSoldierProperty& RemoteSoldier::RemoteProperty() const
{
    return dynamic_cast<const RemoteSoldierProperty&>(*soldierProperty);
}

float RemoteSoldier::FlyTimeTo(Vec3 point) const
{
    // A straight line, height included: 30 units at a speed of 15 take 2 seconds.
    return glm::distance(Position(), point) / RemoteProperty().shootSpeed;
}

Vec3 RemoteSoldier::VolleyAim() const
{
    const auto* volley = GetSkill<SoldierSkill::Volley>();
    return volley ? volley->shootPos : skillTargetPos;
}

Ref<FiredWeapon> RemoteSoldier::TakeProjectile() const
{
    const auto projectile = DepartWeapon::Take<FiredWeapon>(weapon);
    if (projectile)
        projectile->Arm(soldierCamp, soldierProperty->Attack);
    return projectile;
}

void RemoteSoldier::FireFlat(FiredWeapon& bolt, Vec3 dir, float flySpeed, float flyTime) const
{
    bolt.GetNode().SetPosition(Position());
    bolt.Fire(DirectionOf(Flat(dir)), flySpeed, flyTime);
}

void BowSoldierProperty::Fields(FieldList& fields)
{
    RemoteSoldierProperty::Fields(fields);
    FIELDS(nearAtkRate);
}

void BowSoldier::Fields(FieldList& fields)
{
    RemoteSoldier::Fields(fields);
    OPTIONAL_FIELDS(near_weapon);
    FIELDS(isAOE);
    hit.Fields(fields);
}

std::unique_ptr<BaseSkill> BowSoldier::GetSkill()
{
    return std::make_unique<SoldierSkill::Volley>();
}

void BowSoldier::CustomAwake()
{
    if (near_weapon)
        near_weapon->SetHost(*this);
    InactiveWeapon();
    ShowNearWeapon(false);
}

void BowSoldier::Reset()
{
    RemoteSoldier::Reset();
    EndSwing();
    ShowNearWeapon(false);
}

void BowSoldier::ShowNearWeapon(bool shown)
{
    if (near_weapon)
        near_weapon->SetActive(shown);
}

void BowSoldier::OnWeaponEnter(Collider& other)
{
    // An attack of 20 and a rate of 0.5 make a near blow of 10; arrows are armed with the full
    // attack.
    const float damage =
        soldierProperty->Attack * dynamic_cast<const BowSoldierProperty&>(*soldierProperty).nearAtkRate;
    if (near_weapon->Hit(other, soldierCamp, damage, DamageType::Near))
        ShowHit(other);
}

void BowSoldier::ShowHit(const Collider& victim)
{
    BattleEffects::PlayOneOf(hit.sounds, soldierGroupType);
    hit.ShowEffect(victim, near_weapon ? near_weapon->GetNode() : GetNode());
}

Ref<FiredWeapon> BowSoldier::TakeArrow() const
{
    const Ref<FiredWeapon> arrow = TakeProjectile();
    if (arrow && isAOE && near_weapon)
        arrow->LiftDamageLimit();
    return arrow;
}

void SiegeSoldier::Fields(FieldList& fields)
{
    RemoteSoldier::Fields(fields);
    FIELDS(FirePostion);
}

void SiegeSoldier::onBattleBegin()
{
    RemoteSoldier::onBattleBegin();
    isbeginBattle = true;
}

void SiegeSoldier::onBattleEnd()
{
    RemoteSoldier::onBattleEnd();
    isbeginBattle = false;
}

void SiegeSoldier::onDead(bool switchDead)
{
    RemoteSoldier::onDead(switchDead);
    if (!switchDead)
        SwitchState(StateName::Dead);
}

void SiegeSoldier::Reset()
{
    RemoteSoldier::Reset();
    isbeginBattle = inDaze = false;
}

void SiegeSoldier::Update()
{
    RemoteSoldier::Update();
    // A kind without the Daze state skips the search, and a switch that could only log an error.
    if (isbeginBattle && HasState(StateName::Daze))
        CheckDaze();
}

void SiegeSoldier::CheckDaze()
{
    if (isDead()) {
        inDaze = false;
    } else if (!inDaze && FirstCloseEnemy()) {
        // Set before the switch and kept until ExitDazeState, so an enemy that stays close does
        // not restart the daze in every frame. During Attack only the flag is set, and the state
        // under way goes on.
        inDaze = true;
        if (!IsInState(StateName::Attack))
            SwitchState(StateName::Daze);
    }
}

void SiegeSoldier::ExitDazeState()
{
    // Cleared here, so that a later Update can daze the machine again if an enemy is still close.
    inDaze = false;
    SwitchState(StateName::Target);
}

void SiegeSoldier::PrepareShot()
{
    // A projectile still loaded is retired first, or overwriting curBullet would leave it hanging
    // on the machine.
    EndShot();
    curBullet = ApplyWeapon();
}

void SiegeSoldier::EndShot()
{
    // The end of a battle may have taken it back already, which is harmless.
    if (const auto unshot = std::exchange(curBullet, nullptr))
        unshot->Retire();
}

std::unique_ptr<BaseSkill> SiegeSoldier::GetSkill()
{
    return std::make_unique<SoldierSkill::Volley>();
}

Ref<FiredWeapon> SiegeSoldier::ApplyWeapon()
{
    const Ref<FiredWeapon> bullet = TakeProjectile();
    if (bullet)
        Hold(bullet->GetNode());
    return bullet;
}

Ref<FiredWeapon> SiegeSoldier::CopyWeapon() const
{
    // A new instance, not one from TakeProjectile: it is neither armed here nor kept in curBullet.
    FiredWeapon& copy = weapon.Instantiate<FiredWeapon>(nullptr);
    Hold(copy.GetNode());
    return copy;
}

void SiegeSoldier::Hold(Node& projectile) const
{
    projectile.SetParent(FirePostion.Get());
    projectile.SetLocalPosition(Vec3(0));
    projectile.SetLocalRotation(Quat(1, 0, 0, 0));
}

Ref<FiredWeapon> SiegeSoldier::ReleaseBullet()
{
    // curBullet is emptied at once, so a second release or a later EndShot cannot touch a
    // projectile in flight.
    const Ref<FiredWeapon> bullet = std::exchange(curBullet, nullptr);
    if (!bullet)
        return nullptr;
    // Its own scale is kept, or a pooled one would grow with each shot of a scaled machine.
    Node& released = bullet->GetNode();
    // Read while it still hangs on FirePostion, because its local position there is zero.
    const Vec3 position = released.Position();
    released.SetParent(nullptr);
    released.SetPosition(position);
    released.SetActive(true);
    // Armed with the attack of this moment, which can have changed since loading.
    bullet->Arm(soldierCamp, soldierProperty->Attack);
    return bullet;
}

void SiegeSoldier::Shoot(Vec3 targetPostion, float flyTime)
{
    if (const Ref<FiredWeapon> bullet = ReleaseBullet())
        bullet->Fire(bullet->GetNode().Position(), targetPostion, flyTime);
}
