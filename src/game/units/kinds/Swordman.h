#pragma once

#include "game/units/NearSoldier.h"

// Infantry behind a shield that softens missiles. Charges hurt it in full. Its skill is Powerful: a rage that quickens
// its blows for a while.
class Swordman : public ShieldSoldier {
public:
    void Fields(FieldList& fields) override;

protected:
    BaseAI GetAI() override;
    std::unique_ptr<BaseSkill> GetSkill() override;

private:
    Ref<Node> skillEffect;
};

class SwordmanProperty : public SoldierProperty {};

// Rooted to the spot: it has no states, so it neither moves nor strikes, and only waits to be cut down.
class Stumpman : public BaseSoldier {};

class StumpmanProperty : public SoldierProperty {};
