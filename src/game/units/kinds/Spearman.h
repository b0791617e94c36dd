#pragma once

#include "game/units/NearSoldier.h"

// Infantry that charges cannot hurt. Its skill is Still: it stands its ground, reaches further and takes less damage.
class Spearman : public AntiChargeSoldier {
public:
    void Fields(FieldList& fields) override;
    void onGetDamage(float atk_dmg, DamageType damageType) override;

protected:
    BaseAI GetAI() override;
    std::unique_ptr<BaseSkill> GetSkill() override;

private:
    Ref<Node> skillEffect;
};

class SpearmanProperty : public SoldierProperty {};

// A spearman that also carries a shield: missiles cost it less while the shield is raised, on top of what Still spares.
class ShieldSpearman : public Spearman {
public:
    void Fields(FieldList& fields) override;
    void Reset() override;

protected:
    void TakeHit(float atk_dmg, DamageType damageType) override;

private:
    Shield shield;
};

class ShieldSpearmanProperty : public SpearmanProperty {};
