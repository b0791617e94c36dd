#pragma once

#include "game/units/NearSoldier.h"

// Heavy infantry with a slow blow that lights up its hammer while it is live. Its skill is Powerful. It has neither
// shield nor defence against charges.
class Hammerman : public NearSoldier {
public:
    void Fields(FieldList& fields) override;
    void Reset() override;

    // On the first child of the weapon, which the blow lights.
    void ShowBlowEffect(bool shown) const;

protected:
    BaseAI GetAI() override;
    std::unique_ptr<BaseSkill> GetSkill() override;

private:
    Ref<Node> skillEffect;
};

class HammermanProperty : public SoldierProperty {};
