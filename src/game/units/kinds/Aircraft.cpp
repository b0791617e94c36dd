#include "game/units/kinds/Aircraft.h"

#include "game/units/Heading.h"
#include "game/units/states/RangedStates.h"

REGISTER_COMPONENT(Aircraft);
REGISTER_COMPONENT(AircraftProperty);
REGISTER_COMPONENT(AircraftMove);

namespace {

// One frame's flight towards the enemy's side. It ends only by time or alert: there is no point to arrive at.
class FlyingMarchState final : public MarchState {
public:
    using MarchState::MarchState;

private:
    void SetOut() override {}
    bool Advance(float timeHeap) override
    {
        soldier.MoveTo(soldier.Position() + soldier.battleDir() * Stats().Speed * Stats().MoveSpeedRate * timeHeap);
        return false;
    }
};

// One frame's flight straight at the target, at its plain speed.
class FlyingChaseState final : public ChaseState {
public:
    using ChaseState::ChaseState;

private:
    void Approach(const BaseSoldier& target, float timeHeap) override
    {
        soldier.MoveTo(soldier.Position() +
                       DirectionOf(target.Position() - soldier.Position()) * Stats().Speed * timeHeap);
    }
};

} // namespace

BaseAI Aircraft::GetAI()
{
    BaseAI ai =
        UndazedSiegeAI("AircraftAI", *this,
                       {.shot = {.release = 0, .length = 0.1f, .followsAttackSpeed = false, .turnsToTarget = false}});
    ai.Add<FlyingMarchState>(*this);
    ai.Add<FlyingChaseState>(*this);
    return ai;
}

void Aircraft::ShootAt(const BaseSoldier& target)
{
    const bool flies = dynamic_cast<const Aircraft*>(&target) != nullptr;
    Shoot(flies ? target.soliderModel->Position() : target.Position(), FlyTimeTo(target.Position()));
}

void AircraftMove::Move(Vec3 target)
{
    if (!canMove)
        return;
    Node& node = GetNode();
    const Vec3 position = node.Position();
    node.SetPosition({target.x, position.y, target.z});
    FaceAlong(node, Flat(target - position));
}
