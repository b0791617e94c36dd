/*
 * Gives two large melee beasts their attacks. Both use the ordinary melee AI with its attack
 * replaced by BeastBlowState, and the gorilla adds LaserState, with the parity of atkAnima
 * deciding which comes next. LaserState only starts the beam: Gorilla::Update then turns it frame
 * by frame, and its contacts are handled by LaserAttack. Reset hides the effects and the beam, so
 * a beast taken up again starts clean.
 */
#include "game/units/kinds/Beasts.h"

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/core/SoundMgr.h"
#include "game/units/states/MeleeStates.h"

REGISTER_COMPONENT(Gorilla);
REGISTER_COMPONENT(GorillaProperty);
REGISTER_COMPONENT(Mammoth);
REGISTER_COMPONENT(MammothProperty);

namespace {

constexpr std::string_view smashState = "Attack_1_State", laserState = "Attack_2_State";

// The blow of either beast: its effect restarts as it lands, and the camera shakes as it ends.
class BeastBlowState final : public SwingState {
public:
    BeastBlowState(BeastSoldier& beast, std::string_view name)
        : SwingState(beast, {.state = name, .on = 19, .off = 22, .length = 22}), beast(beast)
    {
    }

private:
    void WindUp(float rate) override
    {
        // Asked anew for each blow, since the beast may answer differently each time. It has to be
        // set before the base WindUp, which works from the rule.
        rule.trigger = beast.BlowTrigger();
        SwingState::WindUp(rate);
        beast.OnBlowBegun();
    }
    void Strike() override
    {
        // The effect is restarted before the base Strike.
        beast.RestartAttackEffect();
        SwingState::Strike();
    }
    void Recover() override
    {
        SwingState::Recover();
        BattleEffects::ShakeCamera();
    }

    BeastSoldier& beast;
};

// Stares, and sweeps the beam once; the sweep takes its own time whatever the rate of attack speed.
class LaserState final : public SoldierAnimaState {
public:
    explicit LaserState(Gorilla& gorilla) : SoldierAnimaState(gorilla, laserState), gorilla(gorilla) {}

private:
    void InitSequence(Sequence& sequence) override
    {
        constexpr float from = -23, to = 25;
        const float rate = Stats().AttackSpeedRate();
        // The rate shortens only this last part. At rate 2 the state lasts 32 frames and half a
        // second, while the sweep that starts at frame 10 still takes a whole second.
        sequence.totalTime = AnimaFrames(32) + shootTime / rate;
        sequence.AddEvent(0, [this, rate] {
            FaceTarget();
            soldier.TriggerAnima("any2attack0", rate);
            // Makes the odd count that chose the laser even, so the next attack is a smash.
            ++gorilla.atkAnima;
            SoundMgr::Instance().PlaySoundSingleTrack("laser");
        });
        sequence.AddEvent(AnimaFrames(10), [this] { gorilla.ShootLaser(from, to, shootTime); });
    }

    Gorilla& gorilla;
    float shootTime = 1;
};

BaseAI BeastAI(std::string name, BeastSoldier& beast, std::string_view blow)
{
    BaseAI ai = MeleeAI(std::move(name), beast, {.pause = {.playsIdle = true}});
    ai.Remove(StateName::FloatDead);
    ai.Remove(StateName::Win);
    // The standard attack has to go before the blow is added, because the mammoth's blow takes the
    // same name. The gorilla's two attacks have names of their own, and BeginAttack picks between
    // them.
    ai.Remove(StateName::Attack);
    ai.Add<BeastBlowState>(beast, blow);
    return ai;
}

} // namespace

void BeastSoldier::Fields(FieldList& fields)
{
    NearSoldier::Fields(fields);
    OPTIONAL_FIELDS(attackEffect);
}

void BeastSoldier::CustomAwake()
{
    NearSoldier::CustomAwake();
    ShowAttackEffect(false);
}

void BeastSoldier::Reset()
{
    NearSoldier::Reset();
    ShowAttackEffect(false);
}

void BeastSoldier::ResetAnimaTrigger()
{
    BaseSoldier::ResetAnimaTrigger();
    // These are the beasts' own triggers, cleared on top of those the base class clears.
    for (const char* trigger : {"any2attack0", "any2attack1"})
        modelAnimator->ResetTrigger(trigger);
}

void BeastSoldier::ShowHit(const Collider& victim)
{
    // A list shorter than two plays what it has.
    constexpr size_t blowSounds = 2;
    if (SoundsOnHit())
        BattleEffects::PlayOneOf(std::span(hit.sounds).first(std::min(blowSounds, hit.sounds.size())),
                                 soldierGroupType);
    // A beast without a weapon uses its own node for the effect.
    hit.ShowEffect(victim, weapon ? weapon->GetNode() : GetNode());
}

void BeastSoldier::RestartAttackEffect() const
{
    // Switching it off first makes the effect start over even if it is still showing from the last
    // blow.
    ShowAttackEffect(false);
    ShowAttackEffect(true);
}

void BeastSoldier::ShowAttackEffect(bool shown) const
{
    if (attackEffect)
        attackEffect->SetActive(shown);
}

Gorilla::Gorilla() : laserAttack(*this) {}

void Gorilla::Fields(FieldList& fields)
{
    BeastSoldier::Fields(fields);
    FIELDS(laserWeapon);
    fields.Add("LaserEffect", laserHit.effect);
    fields.Add("LaserEffectDuration", laserHit.duration);
}

void Gorilla::CustomAwake()
{
    BeastSoldier::CustomAwake();
    laserAttack.weapon = laserWeapon;
    laserAttack.camp = soldierCamp;
    // With the attack itself as host, the beam's contacts go to LaserAttack::OnWeaponEnter and not
    // to the gorilla's own handler.
    laserWeapon->SetHost(laserAttack);
    laserWeapon->LiftDamageLimit();
    // Hides the beam until the first sweep. The weapon must already be assigned, as this call
    // turns and hides its node.
    laserAttack.EndLayser();
}

BaseAI Gorilla::GetAI()
{
    BaseAI ai = BeastAI("GorillaAI", *this, smashState);
    ai.Add<LaserState>(*this);
    return ai;
}

void Gorilla::Update()
{
    BeastSoldier::Update();
    // The sweep advances here and not in LaserState, so leaving that state does not by itself end
    // the beam.
    laserAttack.Tick(Time::Delta());
}

void Gorilla::Reset()
{
    BeastSoldier::Reset();
    laserAttack.EndLayser();
    // Back to an even count, so the first attack after a reset is the smash.
    atkAnima = 0;
}

void Gorilla::BeginAttack()
{
    SwitchState(atkAnima % 2 == 1 ? laserState : smashState);
}

void Gorilla::ShootLaser(float s_angle, float e_angle, float time)
{
    laserAttack.StartLaser(s_angle, e_angle, time);
}

void Gorilla::LaserAttack::StartLaser(float start, float end, float seconds)
{
    s_angle = start;
    e_angle = end;
    time = seconds;
    timer = 0;
    // The camp it hurts is that of the moment, as the gorilla may have changed sides in the pool.
    camp = gorilla.soldierCamp;
    weapon->weaponCamp = camp;
    // Turned before it is shown, because the last sweep left the beam at its end angle.
    Aim(s_angle);
    weapon->GetNode().SetActive(true);
    weapon->ActiveWeapon();
    playing = true;
}

void Gorilla::LaserAttack::Tick(float heap)
{
    if (!playing)
        return;
    timer += heap;
    if (timer > time)
        EndLayser();
    else
        Aim(s_angle + (e_angle - s_angle) * timer / time);
}

void Gorilla::LaserAttack::EndLayser()
{
    Aim(e_angle);
    weapon->GetNode().SetActive(false);
    playing = false;
}

void Gorilla::LaserAttack::Aim(float angle) const
{
    // The beam hangs from the gorilla, which stays upright, so turning it about its own vertical is enough.
    weapon->GetNode().SetLocalRotation(FromEuler({0, angle, 0}));
}

void Gorilla::LaserAttack::OnWeaponEnter(Collider& other)
{
    // The effect and the roll for a floating death follow only when Hit answers with a victim. The
    // attack value is read at each contact, so a change during the sweep counts.
    if (BaseSoldier* victim = weapon->Hit(other, camp, gorilla.soldierProperty->Attack, DamageType::Near)) {
        gorilla.laserHit.ShowEffect(other, weapon->GetNode());
        gorilla.RollFloatDeath(*victim);
    }
}

BaseAI Mammoth::GetAI()
{
    return BeastAI("MammothAI", *this, StateName::Attack);
}

void Mammoth::OnBlowBegun()
{
    // The cry goes with odd counts, such as 1 and 3, and the count is read before the base version
    // runs.
    if (atkAnima % 2 == 1)
        SoundMgr::Instance().PlaySoundSingleTrack("Elephant");
    BeastSoldier::OnBlowBegun();
}
