#pragma once

#include "game/units/RemoteSoldier.h"
#include "game/units/SoldierMove.h"

// A flying machine: it goes straight where it is sent, over everything, and fires bullets. Against another of its kind
// it aims at the model in the air. It is never dazed.
class Aircraft : public SelfLoadingMachine {
public:
    void ShootAt(const BaseSoldier& target) override;

protected:
    BaseAI GetAI() override;
};

class AircraftProperty : public SelfLoadingProperty {};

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
