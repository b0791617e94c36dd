#pragma once

#include "game/units/BaseSoldier.h"
#include "game/units/weapons/HostWeapon.h"
#include "game/units/weapons/Projectiles.h"

// A unit that launches projectiles. Its stats are a RemoteSoldierProperty.
class RemoteSoldier : public BaseSoldier {
public:
    void Fields(FieldList& fields) override;
    // Any enemy within AlertDistance, or else the nearest.
    Ref<BaseSoldier> onSelectTarget() override;

    // An attack or a salvo calls the first, then one of the next two, and the last when it ends or is cut short.
    virtual void PrepareShot() {}
    virtual void ShootAt(const BaseSoldier& target) = 0;
    virtual void ShootVolley() {}
    virtual void EndShot() {}

    // Too near to shoot at.
    bool IsClose(const BaseSoldier& other) const;
    Ref<BaseSoldier> FirstCloseEnemy() const;

protected:
    const RemoteSoldierProperty& RemoteProperty() const;
    // The distance at `shootSpeed`.
    float FlyTimeTo(Vec3 point) const;
    // Where the Volley skill has scattered this unit's aim.
    Vec3 VolleyAim() const;
    // From the pool, with the unit's camp and attack. Empty when there is none.
    Ref<FiredWeapon> TakeProjectile() const;
    // Along the ground from where the unit stands, whatever the height of what it aims at.
    void FireFlat(FiredWeapon& bolt, Vec3 dir, float flySpeed, float flyTime) const;
    void PlayShootSound() const { BattleEffects::PlayOneOf(ShootSound, soldierGroupType); }
    void PlayVolleySound() const { BattleEffects::PlayOneOf(ShootSound); }

    TemplatePath weapon;
    std::vector<std::string> ShootSound;
};

class BowSoldierProperty : public RemoteSoldierProperty {
public:
    void Fields(FieldList& fields) override;

    // The share of its attack that the near weapon deals.
    float nearAtkRate = 0.5f;
};

// The ranged family: a shooter that draws a near weapon against those who come close. Its stats are a
// BowSoldierProperty.
class BowSoldier : public RemoteSoldier, public IMeleeSoldier {
public:
    void Fields(FieldList& fields) override;
    void Reset() override;

    BattleCamp GetSoldierCamp() const override { return soldierCamp; }
    HostWeapon* MeleeWeapon() const override { return near_weapon.Get(); }
    void OnWeaponEnter(Collider& other) override;
    void ShowHit(const Collider& victim);
    void ShowNearWeapon(bool shown);
    void PrepareShot() override { ShowNearWeapon(false); }

protected:
    // Volley.
    std::unique_ptr<BaseSkill> GetSkill() override;
    void CustomAwake() override;
    // A projectile as above, which hits all in its path if the unit `isAOE`.
    Ref<FiredWeapon> TakeArrow() const;

private:
    Ref<HostWeapon> near_weapon;
    HitFeedback hit;
    bool isAOE = false;
};

// The siege family: a machine that loads a projectile as its attack begins. One with a DazeState stands dazed while
// an enemy is close.
class SiegeSoldier : public RemoteSoldier {
public:
    void Fields(FieldList& fields) override;
    void onBattleBegin() override;
    void onBattleEnd() override;
    // It falls at once, whatever killed it.
    void onDead(bool switchDead) override;
    void Reset() override;

    void PrepareShot() override;
    // Gives back a projectile that was loaded but not shot.
    void EndShot() override;
    void ExitDazeState();

    // It is dazed, or will be when its attack ends.
    bool inDaze = false;

protected:
    void Update() override;
    // Volley.
    std::unique_ptr<BaseSkill> GetSkill() override;
    // Answers the next projectile: a pooled one, held at FirePostion.
    virtual Ref<FiredWeapon> ApplyWeapon();
    // A copy of `weapon` of its own, held at FirePostion, for a kind whose shots make their own way out.
    Ref<FiredWeapon> CopyWeapon() const;
    // Lets go of the loaded projectile, shown and ready to fire. Empty when there is none.
    Ref<FiredWeapon> ReleaseBullet();
    // Fires it from where it is held.
    void Shoot(Vec3 targetPostion, float flyTime);

    Ref<Node> FirePostion;

private:
    void CheckDaze();
    void Hold(Node& projectile) const;

    Ref<FiredWeapon> curBullet;
    bool isbeginBattle = false;
};

// A machine that makes a projectile of its own for each shot, which ends itself. It has no skill.
class SelfLoadingMachine : public SiegeSoldier {
protected:
    std::unique_ptr<BaseSkill> GetSkill() override { return nullptr; }
    Ref<FiredWeapon> ApplyWeapon() override { return CopyWeapon(); }
};

class SelfLoadingProperty : public RemoteSoldierProperty {
public:
    SelfLoadingProperty() { shootSpeed = 10; }
};
