/*
 * Lists a circle with the Crowd at its first switching on only, and looks its Body up anew at
 * every one.
 */
#include "engine/physics/NavObstacle.h"

#include "engine/physics/Body.h"
#include "engine/physics/Crowd.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(NavObstacle);

void NavObstacle::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(radius);
}

void NavObstacle::OnEnable()
{
    body = GetNode().Get<Body>();
    if (!std::exchange(listed, true))
        Service<Crowd>().Add(*this);
}

bool NavObstacle::IsInTheWay() const
{
    // A kinematic Body takes it out of the way; having no Body does not.
    return !body || !body->IsKinematic();
}
