#pragma once

#include "game/units/BaseSoldier.h"
#include "game/units/BattleEffects.h"
#include "game/units/weapons/HostWeapon.h"

class ParticleSystem;

// A unit that strikes with a weapon that it carries.
class NearSoldier : public BaseSoldier, public IMeleeSoldier {
public:
    void Fields(FieldList& fields) override;
    void Reset() override;

    BattleCamp GetSoldierCamp() const override { return soldierCamp; }
    HostWeapon* MeleeWeapon() const override { return weapon.Get(); }
    void OnWeaponEnter(Collider& other) override;
    // The sound and the effect of a blow.
    virtual void ShowHit(const Collider& victim);
    // Throws a victim that is dead into its float death, if the dice say so.
    void RollFloatDeath(BaseSoldier& victim) const;

    Ref<HostWeapon> weapon;
    HitFeedback hit;

protected:
    void CustomAwake() override;

private:
    // A swing hits every enemy that it touches.
    bool isAOE = false;
    // The hit effect is turned the way that the unit faces.
    bool TowardForward = false;
    // A roll of 0 to 99 above this throws the victim.
    int hitFloatRate = 49;
};

// What softens missiles for a unit of any class.
class Shield {
public:
    // Its owner lists these among its own fields.
    void Fields(FieldList& fields);
    // Passes a hit on to the bearer's health.
    void Take(SoldierProperty& bearer, float atk_dmg, DamageType damageType);
    void Reset();

private:
    void onShield();

    bool isOpenShield = false;
    float dmgRduRate = 0.5f;
    Ref<ParticleSystem> shieldEffect;
    std::vector<std::string> shieldSounds;
};

class ShieldSoldier : public NearSoldier {
public:
    void Fields(FieldList& fields) override;
    void onGetDamage(float atk_dmg, DamageType damageType) override;
    void Reset() override;

private:
    Shield shield;
};

// A unit that charges cannot hurt, and that may end those of the riders that touch it.
class AntiChargeSoldier : public NearSoldier {
public:
    void Fields(FieldList& fields) override;
    void onGetDamage(float atk_dmg, DamageType damageType) override;
    void OnTriggerBegan(Collider& other) override { AntiCharge(other); }
    void OnTriggerContinues(Collider& other) override { AntiCharge(other); }

protected:
    // What becomes of any hit but a charge.
    virtual void TakeHit(float atk_dmg, DamageType damageType) { soldierProperty->Damage(damageType, atk_dmg); }

private:
    void AntiCharge(const Collider& other) const;

    bool isAntiCharge = false;
};
