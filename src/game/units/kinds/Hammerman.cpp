/*
 * Gives the melee set a blow of its own timing, and ties the effect on the weapon to the part of
 * the blow that can hurt.
 */
#include "game/units/kinds/Hammerman.h"

#include "engine/render/ParticleSystem.h"
#include "game/units/SoldierSkill.h"
#include "game/units/states/MeleeStates.h"

REGISTER_COMPONENT(Hammerman);
REGISTER_COMPONENT(HammermanProperty);

namespace {

class HammerBlowState final : public SwingState {
public:
    // The blow is live from 18 to 44 out of 50, so the effect burns for 26 of them.
    explicit HammerBlowState(Hammerman& unit) : SwingState(unit, {.on = 18, .off = 44, .length = 50}), hammerman(unit)
    {
    }

    void Exit() override
    {
        // A blow cut short between Strike and Recover would otherwise leave the effect burning.
        SwingState::Exit();
        hammerman.ShowBlowEffect(false);
    }

private:
    void Strike() override
    {
        hammerman.ShowBlowEffect(true);
        SwingState::Strike();
    }
    void Recover() override
    {
        hammerman.ShowBlowEffect(false);
        SwingState::Recover();
    }

    Hammerman& hammerman;
};

} // namespace

void Hammerman::Fields(FieldList& fields)
{
    NearSoldier::Fields(fields);
    OPTIONAL_FIELDS(skillEffect);
}

BaseAI Hammerman::GetAI()
{
    BaseAI ai = MeleeAI("HammermanAI", *this);
    ai.Add<HammerBlowState>(*this);
    return ai;
}

std::unique_ptr<BaseSkill> Hammerman::GetSkill()
{
    return std::make_unique<SoldierSkill::Powerful>(skillEffect);
}

void Hammerman::Reset()
{
    NearSoldier::Reset();
    ShowBlowEffect(false);
}

void Hammerman::ShowBlowEffect(bool shown) const
{
    // A hammer without an effect node is allowed, and simply shows nothing.
    if (!weapon || weapon->GetNode().ChildCount() == 0)
        return;
    Node& effect = weapon->GetNode().Child(0);
    effect.SetActive(shown);
    // Only looked up when showing; the node is active by then, so the particles can play.
    if (ParticleSystem* particles = shown ? effect.Peek<ParticleSystem>() : nullptr)
        particles->Play();
}
