/*
 * Sets up a shielded swordsman from the melee set and the Powerful skill, and registers the stump,
 * which adds nothing to the base soldier.
 */
#include "game/units/kinds/Swordman.h"

#include "game/units/SoldierSkill.h"
#include "game/units/states/MeleeStates.h"

REGISTER_COMPONENT(Swordman);
REGISTER_COMPONENT(SwordmanProperty);
REGISTER_COMPONENT(Stumpman);
REGISTER_COMPONENT(StumpmanProperty);

void Swordman::Fields(FieldList& fields)
{
    ShieldSoldier::Fields(fields);
    OPTIONAL_FIELDS(skillEffect);
}

BaseAI Swordman::GetAI()
{
    // Its march does not follow the move rate.
    return MeleeAI("SwordmanAI", *this, {.march = {.arrival = 0.5f, .followsMoveRate = false}});
}

std::unique_ptr<BaseSkill> Swordman::GetSkill()
{
    return std::make_unique<SoldierSkill::Powerful>(skillEffect);
}
