#pragma once

#include "game/units/RemoteSoldier.h"

// A siege engine that fires a shell of its own at each shot, which bursts where its target stood. It is never dazed
// and has no skill.
class Tank : public SiegeSoldier {
public:
    void ShootAt(const BaseSoldier& target) override;

protected:
    BaseAI GetAI() override;
    std::unique_ptr<BaseSkill> GetSkill() override { return nullptr; }
    Ref<FiredWeapon> ApplyWeapon() override { return CopyWeapon(); }
};

class TankProperty : public RemoteSoldierProperty {
public:
    TankProperty() { shootSpeed = 10; }
};
