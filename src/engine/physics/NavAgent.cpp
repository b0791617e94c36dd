/*
 * Turns a destination into walking. In each move the Crowd calls Plan, which brings the route in
 * line with the node and states the agent's wish, and later Move, which takes the steered step
 * along the mesh and writes the result to the node. The route holds the ground position between
 * moves, and `leftAt` remembers where the node was left, to notice when something else has moved
 * it.
 */
#include "engine/physics/NavAgent.h"

#include "engine/physics/Crowd.h"
#include "engine/physics/Route.h"
#include "engine/physics/Steering.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(NavAgent);

namespace {

constexpr float arrived = 0.01f;
// It faces the way that it has moved for about this many seconds, and a little the way that it wants to go, so that
// being jostled does not spin it.
constexpr float facingMemory = 0.15f, wishInFacing = 0.3f;

} // namespace

NavAgent::NavAgent() : route(std::make_unique<Route>()), steering(std::make_unique<Steering>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(radius, speed, turnSpeed, stoppingDistance);
}

void NavAgent::SetDestination(Vec3 place)
{
    // A place that is not finite, or one given while the agent is off, leaves the earlier
    // destination as it was.
    if (IsRunning() && std::isfinite(place.x + place.z))
        destination = place;
}

void NavAgent::OnEnable()
{
    if (!std::exchange(listed, true))
        Service<Crowd>().Add(*this);
}

void NavAgent::OnDisable()
{
    destination.reset();
    stopped = false;
    velocity = Vec2(0);
}

Walker NavAgent::Plan(const NavMesh* mesh, float delta)
{
    const Vec2 position = OnGround(GetNode().Position());
    // With a broken node position the route keeps its own last one, and Move then writes that back
    // to x and z.
    if (!std::isfinite(position.x + position.y))
        route->Adopt(mesh, route->Position());
    else if (leftAt != position || !route->IsOn(mesh))
        route->Adopt(mesh, position);

    Walker walker{.position = route->Position(), .velocity = velocity, .radius = radius};
    if (destination && !stopped && speed > 0) {
        const Route::Leg leg = route->Towards(mesh, OnGround(*destination), delta);
        const float distanceLeft = leg.distanceLeft - stoppingDistance;
        // With a stopping distance of 2, a leg of 2.005 counts as arrived. The destination is
        // kept, so an agent pushed away sets off again.
        if (distanceLeft > arrived) {
            walker.wish = leg.direction;
            walker.speed = speed;
            walker.destination = OnGround(*destination);
            walker.distanceLeft = distanceLeft;
        }
    }
    steering->Prepare(walker, delta);
    return walker;
}

void NavAgent::Move(const Walker& walker, Vec2 step, std::span<const Walker* const> close, const NavMesh* mesh,
                    float delta)
{
    if (step != Vec2(0)) {
        route->Slide(mesh, walker.position + step);
        // Sliding along a wall can lead into a neighbour, who was not in the way of the step itself.
        if (const Vec2 slid = route->Position() - walker.position;
            slid != step && Steering::Presses(walker, close, slid, delta))
            route->Slide(mesh, walker.position);
    }
    const Vec2 position = route->Position();
    // Taken from the way really covered, so a wall that stops the step also stops the velocity.
    velocity = (position - walker.position) / delta;
    // A delta of 0.03 blends in a fifth of the new velocity.
    smoothVelocity = glm::mix(smoothVelocity, velocity, std::min(delta / facingMemory, 1.0f));

    Node& node = GetNode();
    const Vec3 before = node.Position();
    // Without a wish it keeps its facing, even when it is pushed.
    if (walker.wish != Vec2(0))
        Face(smoothVelocity + walker.wish * speed * wishInFacing, delta);
    if (position != OnGround(before))
        node.SetPosition({position.x, before.y, position.y});
    // Read back from the node, because Plan compares exactly and any rounding in storing the
    // position would look like a move from outside.
    leftAt = OnGround(node.Position());
}

void NavAgent::Face(Vec2 direction, float delta)
{
    if (turnSpeed <= 0)
        return;
    Node& node = GetNode();
    const Vec3 forward = node.Rotation() * Vec3(0, 0, 1);
    const float heading = std::atan2(forward.x, forward.z), limit = glm::radians(turnSpeed) * delta;
    // The remainder picks the shorter way round: from 170 to -170 degrees it turns by 20, not by
    // -340. At a turn speed of 300 and a delta of 0.03, 9 of these are taken now.
    const float turn = std::remainder(std::atan2(direction.x, direction.y) - heading, glm::two_pi<float>());
    node.SetRotation(glm::angleAxis(heading + std::clamp(turn, -limit, limit), Vec3(0, 1, 0)));
}
