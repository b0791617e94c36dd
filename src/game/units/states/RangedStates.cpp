/*
 * Builds the AIs of bowmen and siege machines from one shared set of states, to which each family
 * adds its own. A chosen target leads to a chase, or to whenClose if it stands too near; the chase
 * leads to an attack, and the pause after that ends in AnswerTarget, which picks the next state by
 * where the target stands. Shots and volleys are timelines that call PrepareShot, then ShootAt or
 * ShootVolley, and EndShot when the state is left.
 */
#include "game/units/states/RangedStates.h"

#include "game/units/Heading.h"
#include "game/units/RemoteSoldier.h"

namespace {

// Chases its choice unless that enemy is close; `whenClose` names the state for one that is, or is empty for a unit
// that keeps looking meanwhile.
class ShooterTargetState final : public TargetState {
public:
    ShooterTargetState(RemoteSoldier& unit, std::string_view whenClose)
        : TargetState(unit), shooter(unit), whenClose(whenClose)
    {
    }

private:
    std::string_view Pursuit(const BaseSoldier& target) const override
    {
        // An empty name makes TargetState stay where it is and choose again in the next frame,
        // which is how a siege machine waits.
        return shooter.IsClose(target) ? whenClose : StateName::Chase;
    }

    RemoteSoldier& shooter;
    // Only a view is held, so the name must outlive the state.
    std::string_view whenClose;
};

// A timeline that shoots, and tells the unit when it is over.
class ShootingState : public SoldierAnimaState {
public:
    ShootingState(RemoteSoldier& unit, std::string_view stateName) : SoldierAnimaState(unit, stateName), shooter(unit)
    {
    }

    void Exit() override
    {
        SoldierAnimaState::Exit();
        // Called however the state is left, even when it is cut short after PrepareShot and before
        // the release.
        shooter.EndShot();
    }

protected:
    RemoteSoldier& shooter;
};

class ShotState : public ShootingState {
public:
    ShotState(RemoteSoldier& unit, ShotRule rule) : ShootingState(unit, StateName::Attack), rule(rule) {}

private:
    void InitSequence(Sequence& sequence) override
    {
        const float rate = rule.followsAttackSpeed ? Stats().AttackSpeedRate() : 1;
        // Unlike a swing's, these times are not in frames. A length of 1 and a release of 0.4
        // become 0.5 and 0.2 at a rate of 2.
        sequence.totalTime = rule.length / rate;
        // Done before the event at 0 is added, so that it cannot clear the attack trigger which
        // that event sets.
        if (rule.resetsTriggers)
            soldier.ResetAnimaTrigger();
        sequence.AddEvent(0, [this, rate] {
            if (rule.turnsToTarget)
                FaceTarget();
            soldier.TriggerAnima("any2attack", rate);
            shooter.PrepareShot();
        });
        sequence.AddEvent(rule.release / rate, [this] {
            // The target can be gone by the release; then nothing is shot, but the timeline still
            // runs to its end.
            if (soldier.curTarget)
                shooter.ShootAt(*soldier.curTarget);
        });
    }

    ShotRule rule;
};

class VolleyState final : public ShootingState {
public:
    VolleyState(RemoteSoldier& unit, VolleyRule rule) : ShootingState(unit, StateName::Volley), rule(rule) {}

private:
    void InitSequence(Sequence& sequence) override
    {
        // Three salvos with an interval of 1 and a release of 0.25 begin at 0, 1 and 2, shoot at
        // 0.25, 1.25 and 2.25, and end at 3. The release must stay below the interval for each
        // salvo to shoot before the next begins, and for the last to shoot before the end.
        sequence.totalTime = float(rule.salvos) * rule.interval;
        for (int salvo = 0; salvo < rule.salvos; ++salvo) {
            const float start = float(salvo) * rule.interval;
            sequence.AddEvent(start, [this] {
                // Worked out when the salvo begins, not when the timeline is built, so each salvo
                // faces the point afresh.
                FaceAlong(soldier.GetNode(), soldier.skillTargetPos - soldier.Position());
                soldier.TriggerAnima("any2attack", rule.clipSpeed);
                shooter.PrepareShot();
            });
            sequence.AddEvent(start + rule.release, [this] { shooter.ShootVolley(); });
        }
    }

    VolleyRule rule;
};

// Enters the state that suits where the target stands; `whenClose` names one.
void AnswerTarget(RemoteSoldier& shooter, std::string_view whenClose)
{
    // Closeness is tested before reach: a target that is both close and in reach leads to
    // whenClose, not to Attack.
    const BaseSoldier* target = shooter.LiveTarget();
    if (!target)
        shooter.SwitchState(StateName::Target);
    else if (shooter.IsClose(*target))
        shooter.SwitchState(whenClose);
    else
        shooter.SwitchState(shooter.IsInReach(*target) ? StateName::Attack : StateName::Chase);
}

class BowChaseState final : public ChaseState {
public:
    BowChaseState(BowSoldier& unit, bool checksFirst) : ChaseState(unit), bowman(unit), checksFirst(checksFirst) {}

    void Enter() override
    {
        // The pause before this may have frozen the unit, since AttackCDState does so unless it
        // plays the idle clip.
        soldier.FreezeMove(false);
        // Runs one chase step at once, with no time passed, so that a target already in reach is
        // attacked without a run starting first. When CheckCheese answers false another state has
        // been entered, and Run would disturb it.
        if (!checksFirst || CheckCheese(0))
            Run();
    }
    void Exit() override
    {
        if (checksFirst)
            soldier.ResetAnimaTrigger();
    }

private:
    bool Engage(const BaseSoldier& target) override
    {
        // Reach is tried first, so the near attack is chosen here only for a close enemy that
        // IsInReach turns down.
        if (ChaseState::Engage(target))
            return true;
        if (!bowman.IsClose(target))
            return false;
        soldier.SwitchState(StateName::NearAttack);
        return true;
    }

    BowSoldier& bowman;
    bool checksFirst;
};

// Turns on whoever comes close meanwhile.
class BowPauseState final : public AttackCDState {
public:
    BowPauseState(BowSoldier& unit, PauseRule pause) : AttackCDState(unit, pause), bowman(unit) {}

    void Stay(float timeHeap) override
    {
        // Set before the base's Stay, so that a pause ending in this frame already decides about
        // the new threat. When nobody is close the old target is kept.
        if (const Ref<BaseSoldier> threat = bowman.FirstCloseEnemy())
            soldier.curTarget = threat;
        AttackCDState::Stay(timeHeap);
    }

private:
    void Decide() override { AnswerTarget(bowman, StateName::NearAttack); }

    BowSoldier& bowman;
};

class NearAttackState final : public SwingState {
public:
    NearAttackState(BowSoldier& unit, SwingRule swing) : SwingState(unit, swing), bowman(unit) {}

private:
    void WindUp(float rate) override
    {
        bowman.ShowNearWeapon(true);
        SwingState::WindUp(rate);
    }

    BowSoldier& bowman;
};

class SiegeShotState final : public ShotState {
public:
    SiegeShotState(SiegeSoldier& unit, ShotRule shot) : ShotState(unit, shot), machine(unit) {}

private:
    // A daze that begins during a shot does not cut it short; the flag is read once the timeline
    // is over.
    void OnSequenceend() override { soldier.SwitchState(machine.inDaze ? StateName::Daze : StateName::AttackCD); }

    SiegeSoldier& machine;
};

class SiegePauseState final : public AttackCDState {
public:
    SiegePauseState(SiegeSoldier& unit, bool retargets)
        : AttackCDState(unit, {.followsAttackSpeed = false, .playsIdle = true}), machine(unit), retargets(retargets)
    {
    }

    void Stay(float timeHeap) override
    {
        // A daze breaks off the pause at once, and the time already waited is lost, because
        // entering the pause again starts its timer from 0.
        if (machine.inDaze)
            soldier.SwitchState(StateName::Daze);
        else
            AttackCDState::Stay(timeHeap);
    }

private:
    void Decide() override
    {
        // Without this the machine goes on with its old target for as long as LiveTarget still
        // returns it.
        if (retargets)
            soldier.curTarget = soldier.onSelectTarget();
        // A close enemy sends the machine to Target, where its empty whenClose keeps it looking
        // instead of shooting.
        AnswerTarget(machine, StateName::Target);
    }

    SiegeSoldier& machine;
    bool retargets;
};

class DazeState final : public SoldierState {
public:
    explicit DazeState(SiegeSoldier& unit) : SoldierState(unit, StateName::Daze), machine(unit) {}

    void Enter() override { Stand(); }
    void Stay(float) override
    {
        if (!machine.FirstCloseEnemy())
            machine.ExitDazeState();
    }

private:
    SiegeSoldier& machine;
};

// Holds only what both families share. It has no Chase, Attack or AttackCD, although its states
// and AnswerTarget switch to them, so each caller must add its own.
BaseAI ShooterAI(std::string name, RemoteSoldier& unit, MarchRule march, VolleyRule volley, std::string_view whenClose)
{
    BaseAI ai(std::move(name));
    ai.Add<IdleState>(unit);
    ai.Add<MarchState>(unit, march);
    ai.Add<ShooterTargetState>(unit, whenClose);
    ai.Add<VolleyState>(unit, volley);
    ai.Add<DeadState>(unit);
    return ai;
}

} // namespace

BaseAI RangedAI(std::string name, BowSoldier& unit, const RangedRules& rules)
{
    // A bowman that waited while its choice stood close would wait for ever beside an enemy that cannot step back, such
    // as a dazed machine or another bowman waiting on it; so it strikes that enemy as it would at the end of a pause.
    BaseAI ai = ShooterAI(std::move(name), unit, rules.march, rules.volley, StateName::NearAttack);
    ai.Add<BowChaseState>(unit, rules.checksBeforeRunning);
    ai.Add<ShotState>(unit, rules.shot);
    ai.Add<BowPauseState>(unit, rules.pause);
    ai.Add<NearAttackState>(unit, rules.swing);
    ai.Add<FloatDead>(unit);
    ai.Add<WinState>(unit);
    return ai;
}

BaseAI SiegeAI(std::string name, SiegeSoldier& unit, const SiegeRules& rules)
{
    // A machine is dazed while an enemy is close, and leaves the daze to look again.
    BaseAI ai =
        ShooterAI(std::move(name), unit, {}, {.salvos = 1, .interval = 1, .release = 0.25f, .clipSpeed = 1}, {});
    ai.Add<ChaseState>(unit);
    ai.Add<SiegeShotState>(unit, rules.shot);
    ai.Add<SiegePauseState>(unit, rules.retargets);
    ai.Add<DazeState>(unit);
    return ai;
}

BaseAI UndazedSiegeAI(std::string name, SiegeSoldier& unit, const SiegeRules& rules)
{
    BaseAI ai = SiegeAI(std::move(name), unit, rules);
    // The shot and pause states kept from SiegeAI still switch to Daze when inDaze is set, so a
    // unit with this AI must leave that flag false. It must not be sent to Volley either.
    ai.Remove(StateName::Volley);
    ai.Remove(StateName::Daze);
    return ai;
}
