/*
 * Times a melee blow as three events on a sequence, moves a dashing unit by hand, and gathers a
 * melee unit's states into one AI. Strike turns the weapon on and Recover turns it off; Exit ends
 * the swing as well, for a state that is left between the two.
 */
#include "game/units/states/MeleeStates.h"

#include "game/core/SoundMgr.h"
#include "game/units/DashHelper.h"
#include "game/units/NearSoldier.h"

void SwingState::InitSequence(Sequence& sequence)
{
    const float rate = rule.followsAttackSpeed ? Stats().AttackSpeedRate() : 1;
    // With the default rule and a rate of 2, frames 12, 19 and 30 fall at the time of frames 6,
    // 9.5 and 15. One rate divides them all and speeds the clip, which keeps the blow in step with
    // it.
    sequence.totalTime = AnimaFrames(rule.length) / rate;
    sequence.AddEvent(0, [this, rate] { WindUp(rate); });
    sequence.AddEvent(AnimaFrames(rule.on) / rate, [this] { Strike(); });
    sequence.AddEvent(AnimaFrames(rule.off) / rate, [this] { Recover(); });
}

void SwingState::WindUp(float rate)
{
    // A very short swing can land after its state was left, and must not spend this one's hit.
    fighter.EndSwing();
    FaceTarget();
    soldier.TriggerAnima(rule.trigger, rate);
}

void SwingState::Strike()
{
    fighter.ActiveWeapon();
}

void SwingState::Recover()
{
    fighter.InactiveWeapon();
}

void SwingState::Exit()
{
    SoldierAnimaState::Exit();
    fighter.EndSwing();
}

DashState::DashState(IDashHelper& rider) : SoldierState(rider.Rider(), StateName::Dash), rider(rider) {}

void DashState::Enter()
{
    constexpr float gallop = 1.2f;
    // Stay sets the position itself, so ordinary movement is frozen until Exit.
    soldier.FreezeMove(true);
    rider.EnableSkillCollider(false);
    // A dash speed of 6 on a unit whose Speed is 3 plays the run at 2.4.
    soldier.TriggerAnima("any2run", rider.DashSpeed() * gallop / Stats().Speed);
    if (SoundMgr& sound = SoundMgr::Instance(); !rider.skillSound.empty())
        sound.PlaySound(rider.skillSound, sound.GlobalSoundVolume);
}

void DashState::Stay(float timeHeap)
{
    if (soldier.isDead()) {
        soldier.SwitchState(StateName::Dead);
        return;
    }
    const Vec3 direction = rider.GetDash().dashDir;
    soldier.GetNode().SetPosition(soldier.Position() + direction * rider.DashSpeed() * timeHeap);
    soldier.LookAt(direction);
}

BaseAI MeleeAI(std::string name, NearSoldier& unit, const MeleeRules& rules)
{
    BaseAI ai(std::move(name));
    ai.Add<IdleState>(unit);
    ai.Add<MarchState>(unit, rules.march);
    ai.Add<TargetState>(unit);
    ai.Add<ChaseState>(unit);
    ai.Add<SwingState>(unit, rules.swing);
    ai.Add<AttackCDState>(unit, rules.pause);
    ai.Add<DeadState>(unit);
    ai.Add<FloatDead>(unit);
    ai.Add<WinState>(unit);
    return ai;
}
