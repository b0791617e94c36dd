#pragma once

#include "engine/scene/Component.h"

class NavAgent;
class NavObstacle;

// Makes one thing of the colliders on its node and below: they do not touch each other, and the solid ones slide it
// across the ground, out of other solid colliders. It has no mass, never falls and is never turned.
class Body final : public Component {
public:
    void Fields(FieldList& fields) override;

    // Locked in place: nothing pushes it, and neither its velocity nor MoveTo moves it.
    bool IsFrozen() const { return frozen; }
    void SetFrozen(bool value) { frozen = value; }
    // Moved by code alone: nothing pushes it, its velocity is ignored, and walkers ignore its NavObstacle.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value) { kinematic = value; }
    bool CanBePushed() const { return !frozen && !kinematic; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    // Takes effect in the next fixed step.
    void MoveTo(Vec3 position) { nextPosition = position; }

    // Whether its node's NavAgent, or its NavObstacle, is running. The crowd keeps such bodies apart by itself.
    bool IsWalking() const;
    bool IsInCrowd() const;

private:
    void OnStart() override;
    void OnDisable() override;
    void FixedUpdate() override;

    bool frozen = false, kinematic = false;
    Vec3 velocity{0};
    std::optional<Vec3> nextPosition;
    Ref<NavAgent> agent;
    Ref<NavObstacle> obstacle;
};
