#pragma once

#include "game/units/RemoteSoldier.h"
#include "game/units/SoldierMove.h"

// A flying machine: it goes straight where it is sent, over everything, and fires a bullet of its own at each shot.
// Against another of its kind it aims at the model in the air. It is never dazed and has no skill.
class Aircraft : public SiegeSoldier {
public:
    void ShootAt(const BaseSoldier& target) override;

protected:
    BaseAI GetAI() override;
    std::unique_ptr<BaseSkill> GetSkill() override { return nullptr; }
    Ref<FiredWeapon> ApplyWeapon() override { return CopyWeapon(); }
};

class AircraftProperty : public RemoteSoldierProperty {
public:
    AircraftProperty() { shootSpeed = 10; }
};

// Puts its unit at each point that it is given, at the height at which it flies, and turns it that way.
class AircraftMove final : public Component, public ISoldierMove {
public:
    void InitMove(BaseSoldier&) override {}
    void Move(Vec3 target) override;
    void Stop() override {}
    void EnableMove(bool enabled) override { canMove = enabled; }
    void SetSpeed(float) override {}

private:
    bool canMove = true;
};
