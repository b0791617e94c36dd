/*
 * Adds the Still skill to the melee set. While the skill lasts, the pause after a blow leads to
 * the Still state, which strikes from where it stands, and damage is scaled down before the base
 * class sees it. When the skill ends, Still hands over to the usual search for a target.
 */
#include "game/units/kinds/Spearman.h"

#include "game/battle/BattleHelper.h"
#include "game/units/SoldierSkill.h"
#include "game/units/states/MeleeStates.h"

REGISTER_COMPONENT(Spearman);
REGISTER_COMPONENT(SpearmanProperty);
REGISTER_COMPONENT(ShieldSpearman);
REGISTER_COMPONENT(ShieldSpearmanProperty);

namespace {

// Takes the base type because Spearman's own GetSkill hides the template of that name. The result
// is dereferenced unchecked, so the unit must hold a Still skill.
const SoldierSkill::Still& StillOf(const BaseSoldier& spearman)
{
    return *spearman.GetSkill<SoldierSkill::Still>();
}

class SpearmanPauseState final : public AttackCDState {
public:
    using AttackCDState::AttackCDState;

private:
    void Decide() override
    {
        if (StillOf(soldier).GetInSkill())
            soldier.SwitchState(StateName::Still);
        else
            AttackCDState::Decide();
    }
};

// Waits for enemies to come to it.
class StillState final : public SoldierState {
public:
    explicit StillState(Spearman& unit) : SoldierState(unit, StateName::Still) {}

    void Enter() override { Stand(); }
    void Stay(float) override
    {
        const SoldierSkill::Still& skill = StillOf(soldier);
        if (!skill.GetInSkill()) {
            soldier.SwitchState(StateName::Target);
            return;
        }
        // Chosen anew at each call, since the unit does not walk after a target that moves off.
        soldier.curTarget = soldier.onSelectTarget();
        // With a rate of 1.5 and an attack distance of 2, it strikes at up to 3.
        const float reach = skill.atkDisRate * Stats().AttackDistance;
        if (soldier.curTarget && BattleHelper::isSoldiersInRange(reach, soldier, *soldier.curTarget))
            soldier.BeginAttack();
    }
};

} // namespace

void Spearman::Fields(FieldList& fields)
{
    AntiChargeSoldier::Fields(fields);
    OPTIONAL_FIELDS(skillEffect);
}

BaseAI Spearman::GetAI()
{
    BaseAI ai = MeleeAI("SpearmanAI", *this, {.march = {.arrival = 0.5f, .followsMoveRate = false}});
    ai.Add<SpearmanPauseState>(*this);
    ai.Add<StillState>(*this);
    return ai;
}

std::unique_ptr<BaseSkill> Spearman::GetSkill()
{
    return std::make_unique<SoldierSkill::Still>(skillEffect);
}

void Spearman::onGetDamage(float atk_dmg, DamageType damageType)
{
    const SoldierSkill::Still& still = StillOf(*this);
    // With a dmgRate of 0.5, a hit of 20 is passed on as 10.
    AntiChargeSoldier::onGetDamage(still.GetInSkill() ? atk_dmg * still.dmgRate : atk_dmg, damageType);
}

void ShieldSpearman::Fields(FieldList& fields)
{
    Spearman::Fields(fields);
    shield.Fields(fields);
}

void ShieldSpearman::Reset()
{
    Spearman::Reset();
    shield.Reset();
}

void ShieldSpearman::TakeHit(float atk_dmg, DamageType damageType)
{
    // The shield gets the property itself, and takes the health from there.
    shield.Take(*soldierProperty, atk_dmg, damageType);
}
