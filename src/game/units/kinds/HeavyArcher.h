#pragma once

#include "game/units/kinds/Archer.h"

// An archer that looses three arrows at once: one at the aim, and one a pace to each side of it.
class HeavyArcher : public Archer {
public:
    void ShootAt(const BaseSoldier& target) override;
    void ShootVolley() override;

protected:
    BaseAI GetAI() override;

private:
    // Centre first, then right and left.
    void ShootThree(Vec3 aim, float flyTime, bool centreSounds, bool sidesSound);
};

class HeavyArcherPerproty : public ArcherProperty {};
