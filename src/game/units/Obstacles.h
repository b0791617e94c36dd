#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Templates.h"

// A piece of terrain that acts on what enters its trigger, of either camp.
class BattleObstacle : public Component, public ContactListener {
public:
    void Fields(FieldList& fields) override;

    bool isOpen = true;
};

// Ends dashes.
class Obs_AntiDash final : public BattleObstacle {
public:
    void Fields(FieldList& fields) override;
    void OnTriggerBegan(Collider& other) override { OnTriggerContinues(other); }
    void OnTriggerContinues(Collider& other) override;
    void OnTriggerEnded(Collider& other) override;

private:
    // Riders also deal no damage by contact while they are in it.
    bool continuious = false;
};

// Slows soldiers.
class Obs_AntiSpeed final : public BattleObstacle {
public:
    void Fields(FieldList& fields) override;
    void OnTriggerBegan(Collider& other) override { SetRate(other, speedRate); }
    void OnTriggerContinues(Collider& other) override { SetRate(other, speedRate); }
    void OnTriggerEnded(Collider& other) override { SetRate(other, 1); }

private:
    void SetRate(const Collider& other, float rate) const;

    float speedRate = 0.3f;
};

// Catches projectiles.
class Obs_AntiWeapon final : public BattleObstacle {
public:
    void Fields(FieldList& fields) override;
    void OnTriggerBegan(Collider& other) override;
    void OnCollisionBegan(Collider& other) override { OnTriggerBegan(other); }

private:
    TemplatePath DispearEffect;
    // A roll of 0 to 99 that is not above this stops one.
    float antiRate = 100;
};
