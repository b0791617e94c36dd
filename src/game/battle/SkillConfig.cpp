/*
 * Lists the fields of the skill rows and looks rows up by soldier type through an index that Init
 * builds, so the rows must be loaded before Init and Init must run before the first lookup.
 */
#include "game/battle/SkillConfig.h"

#include "game/data/Rows.h"

void SoldierSkillConfig::Fields(FieldList& fields)
{
    FIELDS(name, soldierType, HideSkillBtn, SkillName, SkillDes, SkillIcon, initCD, skillCD, isContinuedSkill,
           skillDuration, showSkillHint, skillCustomParams);
}

void SkillConfig::Init()
{
    skillMap = IndexRows(soldierSkillConfigs, &SoldierSkillConfig::soldierType, "SkillConfig.soldierSkillConfigs");
}

const SoldierSkillConfig* SkillConfig::GetSkillConfig(std::string_view soldierType) const
{
    // Turning the name into the enum first lets both lookups share one index.
    const auto type = ParseEnum<SoldierType>(soldierType);
    if (!type)
        throw DataError(fmt::format("\"{}\" is no type of soldier", soldierType));
    return GetSkillConfig(*type);
}
