#pragma once

#include "game/units/states/CommonStates.h"

class IDashHelper;
class IMeleeSoldier;
class NearSoldier;

struct SwingRule {
    std::string_view state = StateName::Attack, trigger = "any2attack";
    // In frames: when the weapon goes live, when it stops, and the whole swing.
    float on = 12, off = 19, length = 30;
    // The times are divided by the rate of attack speed, and the clip is played at that rate.
    bool followsAttackSpeed = true;
};

// One blow with a melee weapon. However the state is left, the weapon is off afterwards.
class SwingState : public SoldierAnimaState {
public:
    template <class Unit>
    explicit SwingState(Unit& unit, SwingRule rule = {})
        : SoldierAnimaState(unit, rule.state), rule(rule), fighter(unit)
    {
    }
    void Exit() override;

protected:
    // A kind may change `rule` first, for a blow that varies.
    void InitSequence(Sequence& sequence) override;
    // The three moments of the timeline. An override calls its base.
    virtual void WindUp(float rate);
    virtual void Strike();
    virtual void Recover();

    SwingRule rule;

private:
    IMeleeSoldier& fighter;
};

// Rides straight along the line of the Dash skill, until the skill ends it.
class DashState final : public SoldierState {
public:
    explicit DashState(IDashHelper& rider);
    void Enter() override;
    void Stay(float timeHeap) override;
    void Exit() override { soldier.FreezeMove(false); }

private:
    IDashHelper& rider;
};

struct MeleeRules {
    MarchRule march = {};
    SwingRule swing = {};
    PauseRule pause = {};
};

// Idle, March, Target, Chase, Attack, AttackCD, Dead, FloatDead and Win.
BaseAI MeleeAI(std::string name, NearSoldier& unit, const MeleeRules& rules = {});
