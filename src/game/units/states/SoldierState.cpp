/*
 * Pairs each freeze or release of a unit's movement with an animation trigger, and plays the
 * timeline of a timed state until its end hands over to the next state.
 */
#include "game/units/states/SoldierState.h"

void SoldierState::Stand(std::string_view trigger) const
{
    soldier.FreezeMove(true);
    soldier.TriggerAnima(trigger);
}

void SoldierState::Run() const
{
    soldier.FreezeMove(false);
    soldier.TriggerAnima("any2run");
}

void SoldierState::FaceTarget() const
{
    if (soldier.curTarget)
        soldier.LookAt(soldier.curTarget->GetNode());
}

void SoldierAnimaState::Enter()
{
    soldier.FreezeMove(true);
    // A new object, not a cleared one, because a Stay that is still ticking may hold the old
    // sequence.
    animaSequence = std::make_shared<Sequence>();
    InitSequence(*animaSequence);
    animaSequence->PlaySequence();
}

void SoldierAnimaState::Stay(float timeHeap)
{
    // Held, because one of its actions may enter this state again.
    const std::shared_ptr<Sequence> sequence = animaSequence;
    if (sequence->isEnd())
        OnSequenceend();
    else
        sequence->Tick(timeHeap);
}
