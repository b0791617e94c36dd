/*
 * Takes a unit from march to target choice, chase, attack and pause, with each state polling its
 * own conditions in Stay. The states share the unit's curTarget: TargetState sets it, ChaseState
 * follows it and AttackCDState tests it again. A state hands over by calling SwitchState or
 * BeginAttack on the unit.
 */
#include "game/units/states/CommonStates.h"

#include "engine/motion/Animator.h"
#include "engine/platform/Random.h"

#include <fmt/core.h>

namespace {

void PlayDeath(BaseSoldier& soldier, std::string_view clip)
{
    soldier.FreezeMove(true);
    soldier.ResetAnimaTrigger();
    soldier.modelAnimator->CrossFade(clip);
}

} // namespace

void DeadState::Enter()
{
    PlayDeath(soldier, "Die");
}

void DeadState::Stay(float)
{
    if (!soldier.modelAnimator->IsInState("Die"))
        soldier.modelAnimator->CrossFade("Die");
}

void FloatDead::Enter()
{
    constexpr int clips = 3;
    PlayDeath(soldier, fmt::format("Die{}", Random::Range(0, clips)));
}

void MarchState::Enter()
{
    Run();
    MarchTimer = 0;
    SetOut();
}

void MarchState::Stay(float timeHeap)
{
    MarchTimer += timeHeap;
    // At a MoveSpeedRate of 1.5 the march is cut off after 2 seconds; without followsMoveRate it
    // gets the full 3.
    const float allowed = rule.followsMoveRate ? seconds / Stats().MoveSpeedRate : seconds;
    // Advance stands first in the test, so that an override's work for the frame is done even when
    // the time runs out.
    if (Advance(timeHeap) || MarchTimer >= allowed || soldier.onAlert())
        soldier.SwitchState(StateName::Target);
}

void MarchState::SetOut()
{
    MarchPos = soldier.Position() + soldier.battleDir() * Stats().Speed * Stats().MoveSpeedRate * seconds;
    soldier.MoveTo(MarchPos);
}

bool MarchState::Advance(float)
{
    return glm::distance(soldier.Position(), MarchPos) <= rule.arrival;
}

void TargetState::Stay(float)
{
    // The old target is overwritten even when nothing is found.
    soldier.curTarget = soldier.onSelectTarget();
    if (!soldier.curTarget)
        return;
    if (const std::string_view pursuit = Pursuit(*soldier.curTarget); !pursuit.empty())
        soldier.SwitchState(pursuit);
}

bool ChaseState::CheckCheese(float timeHeap)
{
    const BaseSoldier* target = soldier.curTarget.Get();
    if (!target)
        return true;
    if (target->isDead()) {
        soldier.SwitchState(whenTargetDies);
        // False tells a caller that the state has already been left, so it must not start a run.
        return false;
    }
    Approach(*target, timeHeap);
    return !Engage(*target);
}

void ChaseState::Approach(const BaseSoldier& target, float)
{
    soldier.MoveTo(target.Position());
}

bool ChaseState::Engage(const BaseSoldier& target)
{
    if (!soldier.IsInReach(target))
        return false;
    soldier.BeginAttack();
    return true;
}

void AttackCDState::Enter()
{
    cd_timer = 0;
    if (rule.playsIdle)
        Stand();
    else
        soldier.FreezeMove(true);
}

void AttackCDState::Stay(float timeHeap)
{
    if (soldier.isDead())
        return;
    cd_timer += timeHeap;
    // An AttackCD of 2 at an attack speed rate of 1.25 ends after 1.6 seconds.
    if (cd_timer >= Stats().AttackCD / (rule.followsAttackSpeed ? Stats().AttackSpeedRate() : 1))
        Decide();
}

void AttackCDState::Decide()
{
    if (const BaseSoldier* target = soldier.LiveTarget(); target && soldier.IsInReach(*target))
        soldier.BeginAttack();
    else
        soldier.SwitchState(StateName::Target);
}
