#pragma once

#include "game/units/states/SoldierState.h"

// The states that every family has. Each holds what its kinds differ in as a rule, or as a virtual function.

class IdleState final : public SoldierState {
public:
    explicit IdleState(BaseSoldier& unit) : SoldierState(unit, StateName::Idle) {}
    void Enter() override { Stand(); }
};

class WinState final : public SoldierState {
public:
    explicit WinState(BaseSoldier& unit) : SoldierState(unit, StateName::Win) {}
    void Enter() override { Stand("any2win"); }
};

class DeadState final : public SoldierState {
public:
    explicit DeadState(BaseSoldier& unit) : SoldierState(unit, StateName::Dead) {}
    void Enter() override;
    // Returns to the clip if something else has started another.
    void Stay(float timeHeap) override;
};

// Thrown, in one of three ways.
class FloatDead final : public SoldierState {
public:
    explicit FloatDead(BaseSoldier& unit) : SoldierState(unit, StateName::FloatDead) {}
    void Enter() override;
};

struct MarchRule {
    // How near to its destination counts as there.
    float arrival = 0.1f;
    // The time allowed is divided by MoveSpeedRate.
    bool followsMoveRate = true;
};

// Goes towards the enemy's side for three seconds, or until it notices an enemy.
class MarchState : public SoldierState {
public:
    static constexpr float seconds = 3;

    explicit MarchState(BaseSoldier& unit, MarchRule rule = {}) : SoldierState(unit, StateName::March), rule(rule) {}
    void Enter() override;
    void Stay(float timeHeap) override;

protected:
    virtual void SetOut();
    // Once a frame. Answers whether it has arrived.
    virtual bool Advance(float timeHeap);

private:
    MarchRule rule;
    Vec3 MarchPos{0};
    float MarchTimer = 0;
};

// Chooses a target in every frame, until there is one to chase.
class TargetState : public SoldierState {
public:
    explicit TargetState(BaseSoldier& unit) : SoldierState(unit, StateName::Target) {}
    void Stay(float timeHeap) override;

protected:
    // The state in which it goes after this target; empty to keep looking.
    virtual std::string_view Pursuit(const BaseSoldier& /*target*/) const { return StateName::Chase; }
};

class ChaseState : public SoldierState {
public:
    // `whenTargetDies` names a state.
    explicit ChaseState(BaseSoldier& unit, std::string_view whenTargetDies = StateName::Target)
        : SoldierState(unit, StateName::Chase), whenTargetDies(whenTargetDies)
    {
    }
    void Enter() override { Run(); }
    void Stay(float timeHeap) override { CheckCheese(timeHeap); }

protected:
    // Answers whether the chase goes on.
    bool CheckCheese(float timeHeap);
    virtual void Approach(const BaseSoldier& target, float timeHeap);
    // Begins an attack if it can, and answers whether it did.
    virtual bool Engage(const BaseSoldier& target);

private:
    std::string_view whenTargetDies;
};

struct PauseRule {
    // AttackCD is divided by the rate of attack speed.
    bool followsAttackSpeed = true;
    bool playsIdle = false;
};

// The pause after an attack.
class AttackCDState : public SoldierState {
public:
    explicit AttackCDState(BaseSoldier& unit, PauseRule rule = {}) : SoldierState(unit, StateName::AttackCD), rule(rule)
    {
    }
    void Enter() override;
    void Stay(float timeHeap) override;

protected:
    // When the pause is over: attacks a target that is still in reach, or looks for another.
    virtual void Decide();

private:
    PauseRule rule;
    float cd_timer = 0;
};
