#pragma once

#include "game/units/RemoteSoldier.h"

// Shoots one arrow in an arc at each attack, and three in a volley.
class Archer : public BowSoldier {
public:
    void ShootAt(const BaseSoldier& target) override;
    void ShootVolley() override;

protected:
    BaseAI GetAI() override;
    virtual void Shoot(Vec3 startPosition, Vec3 targetPostion, float flyTime, bool playSound);
};

class ArcherProperty : public BowSoldierProperty {};
