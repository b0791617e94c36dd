#pragma once

#include "game/units/weapons/DepartWeapon.h"

// A weapon that flies for a set time, in fixed steps. It touches nothing until it is fired.
class FiredWeapon : public DepartWeapon {
public:
    // Each class answers one of these two: to a point, or along a direction from where it is.
    virtual void Fire(Vec3 /*startPosition*/, Vec3 /*targetPostion*/, float /*flyTime*/) {}
    virtual void Fire(Vec3 /*dir*/, float /*flySpeed*/, float /*flyTime*/) {}

protected:
    void OnCreate() override;
    void OnDisable() override;
    void Launch(float seconds);
    // The step that ends a flight does not move it.
    virtual void Advance() = 0;
    // It has retired, and was last at this position.
    virtual void OnFlyEnd(Vec3 /*position*/) {}

    float flyTime = 0, flyTimer = 0;

private:
    void FixedUpdate() override;
    void SetFlying(bool value);

    bool isFly = false;
};

// An arc under gravity that ends close to its target after a given time.
struct Parabola {
    void Aim(Vec3 start, Vec3 target, float flyTime);
    // Moves the node by one fixed step, and turns it along the arc.
    void Step(Node& node, float flyTimer) const;

    float g = -10;
    Vec3 speed{0};
};

// An arrow.
class ParabolaWeapon : public FiredWeapon {
public:
    using FiredWeapon::Fire;
    void Fields(FieldList& fields) override;
    void Fire(Vec3 startPosition, Vec3 targetPostion, float seconds) override;

private:
    void Advance() override { arc.Step(GetNode(), flyTimer); }

    Parabola arc;
};

// A stone that hurts nobody on its way, and explodes where it lands.
class CannonballWeapon final : public ParabolaWeapon {
public:
    void Fields(FieldList& fields) override;
    void OnTriggerBegan(Collider&) override {}

private:
    void OnFlyEnd(Vec3 position) override;

    TemplatePath explosionWeapon;
};

// A bullet, which stops at the first thing that it touches.
class StraightWeapon : public FiredWeapon {
public:
    using FiredWeapon::Fire;
    void Fire(Vec3 startPosition, Vec3 targetPostion, float seconds) override;
    void OnTriggerBegan(Collider& other) override;

private:
    void Advance() override;

    Vec3 startPos{0}, targetPos{0};
};

// A shell that hurts nobody on its way, and explodes at its target.
class StraightExWeapon final : public StraightWeapon {
public:
    void Fields(FieldList& fields) override;
    void OnTriggerBegan(Collider&) override {}

private:
    void OnFlyEnd(Vec3 position) override;

    TemplatePath explosionWeapon;
};

// A bolt that flies on through its victims until its hits are spent.
class ThroughWeapon final : public FiredWeapon {
public:
    using FiredWeapon::Fire;
    void Fields(FieldList& fields) override;
    void Fire(Vec3 dir, float speed, float seconds) override;
    void OnTriggerBegan(Collider& other) override;

    // It throws those that it kills; and then it may also shove those that it touches.
    bool FloatDead = false, isHitPush = false;

private:
    void Advance() override;

    Vec3 flyDir{0};
    float flySpeed = 0, pushDistance = 1, pushTime = 0.5f;
};
