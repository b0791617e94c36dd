#pragma once

#include "engine/scene/Component.h"

#include <span>

class NavMesh;
class Route;
class Steering;
struct Walker;

// Walks its node to a destination over the NavSurface, or over open ground when there is none, going round obstacles
// and other agents and turning to face its way. It keeps its height and is at full speed at once. Code may write the
// node's position: the agent goes on from there, or from the nearest walkable ground. Switching it off drops its
// destination.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;
    void Fields(FieldList& fields) override;

    // Cheap enough for every frame, and ignored unless it is running. If the place cannot be reached, it gets as near
    // as it can.
    void SetDestination(Vec3 place);
    const std::optional<Vec3>& Destination() const { return destination; }
    // A stopped agent keeps its destination, and still makes room when others overlap it.
    void SetStopped(bool value) { stopped = value; }
    bool IsStopped() const { return stopped; }

    void SetSpeed(float value) { speed = value; }
    float Speed() const { return speed; }
    // Degrees a second. At 0 it leaves the node's rotation alone.
    void SetTurnSpeed(float value) { turnSpeed = value; }
    // In world units, whatever the node's scale.
    void SetRadius(float value) { radius = value; }
    float Radius() const { return radius; }

    // How it really moved in the last frame.
    Vec3 Velocity() const { return {velocity.x, 0, velocity.y}; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    Walker Plan(const NavMesh* mesh, float delta);
    void Move(const Walker& walker, Vec2 step, std::span<const Walker* const> close, const NavMesh* mesh, float delta);
    void Face(Vec2 direction, float delta);

    float radius = 0.5f, speed = 3.5f, turnSpeed = 720, stoppingDistance = 0;
    bool stopped = false, listed = false;
    std::optional<Vec3> destination;
    // Where it last left its node, by which it knows that someone else has moved it.
    std::optional<Vec2> leftAt;
    Vec2 velocity{0}, smoothVelocity{0};
    std::unique_ptr<Route> route;
    std::unique_ptr<Steering> steering;
};
