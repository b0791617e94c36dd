#pragma once

#include "game/units/ChargingSoldier.h"
#include "game/units/kinds/Archer.h"

// A mounted archer: it shoots as the archer does, strikes those who come close, and its skill is a charge.
class ArcherCavalry : public ChargingSoldier<Archer, RemoteDashHelper> {
public:
    float DashSpeed() const override;

protected:
    BaseAI GetAI() override;
};

class ArcherCavalryProperty : public BowSoldierProperty {
public:
    void Fields(FieldList& fields) override;

    // Units a second.
    float dashSpeed = 3;
};
