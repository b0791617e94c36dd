#pragma once

#include "game/units/weapons/DepartWeapon.h"

// A blast that hurts each enemy in its volume once, and throws those that it kills.
class ExplosionWeapon : public DepartWeapon {
public:
    void Fields(FieldList& fields) override;
    void Reset() override;
    void OnTriggerBegan(Collider& other) override;

    // Sets off a pooled one with the camp and attack of what carried it.
    static void Detonate(const TemplatePath& explosion, Vec3 position, const DepartWeapon& carrier);

protected:
    void Update() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    // It hurts for `colliderTime` and shows for `lifeTime`.
    float lifeTime = 2, colliderTime = 0.5f, timer = 0;
    bool cameraShake = true;
};

// An area that hurts whoever enters it, and everyone in it again at intervals.
class DotWeapon final : public ExplosionWeapon {
public:
    void Fields(FieldList& fields) override;
    void Reset() override;
    void OnTriggerBegan(Collider& other) override;
    void OnTriggerEnded(Collider& other) override;

private:
    void Update() override;
    void Damage(BaseSoldier& soldier) const;

    float damageHeap = 1, damageTimer = 0;
    bool damageAllCamp = false;
    std::vector<Ref<BaseSoldier>> damageTargets;
};
