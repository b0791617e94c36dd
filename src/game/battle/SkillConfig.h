#pragma once

#include "engine/render/Sprite.h"
#include "game/units/SoldierType.h"

// The active skill of one type of soldier. Times are in seconds.
struct SoldierSkillConfig {
    struct SkillCustomParams {
        void Fields(FieldList& fields) { FIELDS(name, param); }

        std::string name, param;
    };

    void Fields(FieldList& fields);

    std::string name;
    SoldierType soldierType = SoldierType::Invalid;
    bool HideSkillBtn = false;
    std::string SkillName, SkillDes;
    Sprite SkillIcon;
    // The wait before the first use in a battle, and between uses.
    float initCD = 3, skillCD = 0;
    bool isContinuedSkill = false;
    float skillDuration = 0;
    bool showSkillHint = false;
    std::vector<SkillCustomParams> skillCustomParams;
};

struct SkillConfig {
    void Fields(FieldList& fields) { FIELDS(soldierSkillConfigs); }
    void Init();

    // Null for a type without a skill. A name that no type has throws DataError.
    const SoldierSkillConfig* GetSkillConfig(SoldierType soldierType) const { return skillMap.Find(soldierType); }
    const SoldierSkillConfig* GetSkillConfig(std::string_view soldierType) const;

    std::vector<SoldierSkillConfig> soldierSkillConfigs;
    OrderedMap<SoldierType, SoldierSkillConfig> skillMap;
};
