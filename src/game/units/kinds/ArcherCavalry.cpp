#include "game/units/kinds/ArcherCavalry.h"

#include "game/units/states/RangedStates.h"

REGISTER_COMPONENT(ArcherCavalry);
REGISTER_COMPONENT(ArcherCavalryProperty);

BaseAI ArcherCavalry::GetAI()
{
    // A rider's march lasts the same whatever slows it, and its blade is out sooner than a walker's.
    BaseAI ai = RangedAI("ArcherCavalryAI", *this,
                         {.march = {.followsMoveRate = false},
                          .swing = {.state = StateName::NearAttack, .trigger = "any2near_attack", .on = 8},
                          .checksBeforeRunning = false});
    ai.Remove(StateName::Volley);
    ai.Remove(StateName::FloatDead);
    ai.Add<DashState>(*this);
    return ai;
}
