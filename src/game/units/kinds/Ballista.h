#pragma once

#include "game/units/RemoteSoldier.h"

// A siege engine whose bolts fly flat through a whole rank, and may shove those they strike. It aims at the far
// enemies, and its volley is one bolt at the point itself.
class Ballista : public SiegeSoldier {
public:
    void Fields(FieldList& fields) override;
    Ref<BaseSoldier> onSelectTarget() override;
    void ShootAt(const BaseSoldier& target) override;
    void ShootVolley() override;

protected:
    BaseAI GetAI() override;
    // The machine shows a bolt of its own until it shoots, so the loaded one is hidden.
    Ref<FiredWeapon> ApplyWeapon() override;

private:
    void Shoot(Vec3 dir, bool playSound);

    bool isHitPush = false;
};

class BallistaProperty : public RemoteSoldierProperty {
public:
    void Fields(FieldList& fields) override;

    // How long a bolt flies, unless its hits are spent first.
    float arrowFlyTime = 10;
};
