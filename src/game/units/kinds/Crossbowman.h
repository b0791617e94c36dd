#pragma once

#include "game/units/RemoteSoldier.h"

// Shoots flat bolts that fly on through whoever stands in their way; its volley is two of them at the point itself.
class Crossbowman : public BowSoldier {
public:
    void ShootAt(const BaseSoldier& target) override;
    void ShootVolley() override;

protected:
    BaseAI GetAI() override;
    // Along the ground, from where it stands.
    void Shoot(Vec3 dir, float flySpeed, float flyTime, bool playSound);
};

class CrossbowmanProperty : public BowSoldierProperty {
public:
    void Fields(FieldList& fields) override;

    // How long a bolt flies, unless its hits are spent first.
    float arrowFlyTime = 10;
};
