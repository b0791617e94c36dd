/*
 * Steers a unit through the NavAgent of its node: InitMove has to come first, as it finds the
 * agent, and without one the other calls do nothing.
 */
#include "game/units/SoldierMove.h"

#include "engine/physics/NavAgent.h"
#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(NavMove);

void NavMove::InitMove(BaseSoldier& host)
{
    constexpr float turnSpeed = 1080;
    soldier = host;
    agent = GetNode().Get<NavAgent>();
    if (agent)
        agent->SetTurnSpeed(turnSpeed);
}

void NavMove::Move(Vec3 target)
{
    if (!agent)
        return;
    // The height comes from the node itself, so a target above or below is approached as if it
    // were level.
    agent->SetDestination({target.x, GetNode().Position().y, target.z});
    agent->SetStopped(false);
}

void NavMove::Stop()
{
    if (agent && agent->IsRunning())
        agent->SetStopped(true);
}

void NavMove::EnableMove(bool value)
{
    if (agent)
        agent->SetEnabled(value);
}

void NavMove::SetSpeed(float speed)
{
    if (agent)
        agent->SetSpeed(speed);
}

void NavMove::Update()
{
    if (soldier)
        SetSpeed(soldier->soldierProperty->Speed * soldier->soldierProperty->MoveSpeedRate);
}
