#pragma once

#include "game/units/BaseSoldier.h"
#include "game/units/Sequence.h"

// Clips and timelines are written in frames.
constexpr float AnimaFrames(float count)
{
    return count / 30;
}

// A state of one unit, which owns it.
class SoldierState : public FSMState {
public:
    SoldierState(BaseSoldier& soldier, std::string_view name) : FSMState(name), soldier(soldier) {}

protected:
    SoldierProperty& Stats() const { return *soldier.soldierProperty; }
    // Each freezes or frees the unit, and starts a clip.
    void Stand(std::string_view trigger = "any2idle") const;
    void Run() const;
    void FaceTarget() const;

    BaseSoldier& soldier;
};

// A state in which the unit stands frozen through a timeline, which is built anew at each entry.
class SoldierAnimaState : public SoldierState {
public:
    using SoldierState::SoldierState;

    void Enter() override;
    void Stay(float timeHeap) override;
    // An override calls this.
    void Exit() override { animaSequence->Stop(); }

protected:
    virtual void InitSequence(Sequence& sequence) = 0;
    // One update after the timeline's last.
    virtual void OnSequenceend() { soldier.SwitchState(StateName::AttackCD); }

private:
    std::shared_ptr<Sequence> animaSequence;
};
