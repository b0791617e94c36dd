/*
 * Builds the states of both riders from one recipe: the melee set with its rates fixed, less the
 * thrown death, plus a chase that arms the charge collider and the Dash.
 */
#include "game/units/kinds/Cavalry.h"

#include "game/units/states/MeleeStates.h"

REGISTER_COMPONENT(Cavalry);
REGISTER_COMPONENT(CavalryProperty);
REGISTER_COMPONENT(ShieldCavalry);
REGISTER_COMPONENT(ShieldCavalryProperty);

namespace {

// Its charge collider is on while it chases.
class RiderChaseState final : public ChaseState {
public:
    RiderChaseState(BaseSoldier& unit, const IDashHelper& rider) : ChaseState(unit), rider(rider) {}

    void Enter() override
    {
        ChaseState::Enter();
        rider.EnableSkillCollider(true);
    }

private:
    const IDashHelper& rider;
};

// Each rider passes itself twice, as the unit and as the dash helper; the states keep references
// to it.
BaseAI RiderAI(std::string name, NearSoldier& unit, IDashHelper& rider)
{
    BaseAI ai = MeleeAI(std::move(name), unit,
                        {.march = {.followsMoveRate = false},
                         .swing = {.followsAttackSpeed = false},
                         .pause = {.followsAttackSpeed = false}});
    // Code that asks HasState(FloatDead), such as the bomb's blast, then falls back to a plain
    // death.
    ai.Remove(StateName::FloatDead);
    ai.Add<RiderChaseState>(unit, rider);
    ai.Add<DashState>(rider);
    return ai;
}

} // namespace

BaseAI Cavalry::GetAI()
{
    return RiderAI("CavalryAI", *this, *this);
}

BaseAI ShieldCavalry::GetAI()
{
    return RiderAI("ShieldCavalryAI", *this, *this);
}
