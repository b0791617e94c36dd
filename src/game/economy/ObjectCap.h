#pragma once

#include "game/core/BigNumber.h"
#include "game/economy/Intensify.h"
#include "game/economy/Milestones.h"

// One industry: what its levels cost and produce.
struct ObjectCap {
    void Fields(FieldList& fields) { FIELDS(id, costBase, costAdd, productBase, unlockLevel); }

    // The configured row of an industry.
    static const ObjectCap& Get(int id);
    // In these three, id 0 stands for all industries.
    static std::string GetIndustryName(int id);
    static std::string GetIconPath(int id);
    // Such as "Energy income ×2".
    static std::string DescribeFactor(int id, float factor);
    std::string getIndustryName() const { return GetIndustryName(id); }

    BigNumber getPowerPerSec() const;
    // The price of the step from this level to the next. Any level below the current one means the current one.
    BigNumber getUpgradePower(int level = -1) const;
    // How many levels one press buys in the player's mode, and their price, which may be more than is held. A locked
    // industry answers 0 with the price of unlocking it.
    int GetMaxLevelUp(BigNumber& cost) const;
    // False where a milestone sits.
    bool CouldUpgrade(int level) const;
    // The first milestone that is not taken yet; null after the last.
    const ObjectLevelAdd* NextMilestone() const;
    // What the industry's button offers. `intensify` is a plain upgrade.
    AddLable getUpgradeLable() const;

    // The factors of milestones, miracles and research: this industry's own times those for all.
    double getPowerAdd() const;
    double getEquipmentPowerAdd() const;
    double getOtherEffect(IntensifyType type) const;

    int id = 0;
    double costBase = 0;
    // What each level multiplies the cost by.
    float costAdd = 0;
    // The income of one level, before any multiplier.
    double productBase = 0;
    int unlockLevel = 0;
};
