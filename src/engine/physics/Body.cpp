/*
 * Moves its node in fixed steps, first to the place given to MoveTo and then by its velocity, and
 * looks up the node's NavAgent and NavObstacle once at the start to tell whether the crowd has it.
 */
#include "engine/physics/Body.h"

#include "engine/physics/NavAgent.h"
#include "engine/physics/NavObstacle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(Body);

void Body::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(frozen, kinematic, velocity);
}

bool Body::IsWalking() const
{
    return agent && agent->IsRunning();
}

bool Body::IsInCrowd() const
{
    return IsWalking() || (obstacle && obstacle->IsRunning());
}

void Body::OnStart()
{
    agent = GetNode().Get<NavAgent>();
    obstacle = GetNode().Get<NavObstacle>();
}

void Body::OnDisable()
{
    nextPosition.reset();
}

void Body::FixedUpdate()
{
    Node& node = GetNode();
    // The request is taken out even while frozen, so a MoveTo made then is lost instead of acting
    // after the thaw.
    if (const auto position = std::exchange(nextPosition, std::nullopt); position && !frozen)
        node.SetPosition(*position);
    if (velocity != Vec3(0) && CanBePushed())
        node.SetPosition(node.Position() + velocity * Time::fixedStep);
}
