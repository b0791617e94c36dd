#pragma once

#include "game/units/ChargingSoldier.h"
#include "game/units/NearSoldier.h"

// A rider with a melee weapon. It charges whatever it runs into, and its skill is the Dash. Neither its blows nor its
// pauses follow the rate of attack speed, and it is never thrown.
class Cavalry : public ChargingSoldier<NearSoldier, NearDashHelper> {
protected:
    BaseAI GetAI() override;
};

class CavalryProperty : public ChargingProperty<SoldierProperty> {};

// The rider behind a shield that softens missiles.
class ShieldCavalry : public ChargingSoldier<ShieldSoldier, NearDashHelper> {
protected:
    BaseAI GetAI() override;
};

class ShieldCavalryProperty : public CavalryProperty {};
