#pragma once

#include "game/units/ChargingSoldier.h"
#include "game/units/kinds/Archer.h"

// A mounted archer: it shoots as the archer does, strikes those who come close, and its skill is a charge.
class ArcherCavalry : public ChargingSoldier<Archer, RemoteDashHelper> {
protected:
    BaseAI GetAI() override;
};

class ArcherCavalryProperty : public ChargingProperty<BowSoldierProperty> {};
