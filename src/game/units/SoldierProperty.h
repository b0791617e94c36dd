#pragma once

#include "engine/scene/Component.h"
#include "game/units/SoldierType.h"

class BaseSoldier;

// A unit's stats, and the one way in which it loses health. Distances are in world units and times in seconds.
class SoldierProperty : public Component {
public:
    void Fields(FieldList& fields) override;

    // Ignored once it is dead.
    void Damage(DamageType damageType, float dmg);
    // Declares death without damage.
    void onDead(bool switchDead);
    void ResetHealth();
    // Also undoes what skills and giants did to its speeds.
    void Reset();

    float AttackSpeedRate() const { return BaseAttackSpeedRate * AtkSpdModRate; }
    float normalizedHealth() const { return Health > 0 ? CurHealth / Health : 0; }

    Ref<BaseSoldier> hostSoldier;
    // Without and with the giants' bonus.
    float BaseHealth = 1, Health = 1, BaseAttack = 0, Attack = 0;
    float Speed = 0, MoveSpeedRate = 1;
    // The pause between attacks.
    float AttackCD = 0;
    // The template's rate; that rate as skills change it; and the giants' factor.
    float RawAttackSpeedRate = 1, BaseAttackSpeedRate = 1, AtkSpdModRate = 1;
    // The first lies between the edges of two bodies, the second between their centres.
    float AttackDistance = 0, AlertDistance = 0;
    float CurHealth = 0;
    bool isDead = false;

protected:
    void OnCreate() override { Reset(); }
};

class RemoteSoldierProperty : public SoldierProperty {
public:
    void Fields(FieldList& fields) override;

    // It cannot shoot at what is this near, between the edges of the bodies.
    float minAttackDistance = 0;
    // Units a second.
    float shootSpeed = 3;
};
