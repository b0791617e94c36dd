#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "game/battle/BattleEnemyConfig.h"

// One world boss: a data file below "Config/WorldBoss/".
struct WorldBossConfig {
    struct SkillInfo {
        void Fields(FieldList& fields) { FIELDS(skillName, skillDes, skillIcon, skillState, skillCD); }

        std::string skillName, skillDes;
        Sprite skillIcon;
        // The state of the boss that performs it.
        std::string skillState;
        float skillCD = 10;
    };

    struct SummonData {
        void Fields(FieldList& fields) { FIELDS(SummonID, summonerData, hp, atk); }

        std::string SummonID;
        TemplatePath summonerData;
        float hp = 0, atk = 0;
    };

    struct CustomData {
        void Fields(FieldList& fields) { FIELDS(identity, parameter); }

        std::string identity, parameter;
    };

    // One phase of the fight.
    struct WorldBossProperty {
        void Fields(FieldList& fields)
        {
            FIELDS(propertyName, hp, hp_levels, atk_levels, atk, skillCount, summonerDatas, customDatas);
        }
        // The first of that ID, or null.
        const SummonData* FindSummonData(std::string_view summonID) const
        {
            const auto found = std::ranges::find(summonerDatas, summonID, &SummonData::SummonID);
            return found == summonerDatas.end() ? nullptr : &*found;
        }

        std::string propertyName;
        float hp = 0;
        std::vector<float> hp_levels, atk_levels;
        float atk = 0;
        int skillCount = 0;
        std::vector<SummonData> summonerDatas;
        std::vector<CustomData> customDatas;
    };

    void Fields(FieldList& fields)
    {
        FIELDS(soldierType, battleSceneName, bossEnemyConfig, skills, worldBossProperties);
    }

    // Null once `step` is past the last phase.
    const WorldBossProperty* FindProperty(int step) const
    {
        return step >= 0 && step < std::ssize(worldBossProperties) ? &worldBossProperties[step] : nullptr;
    }
    // The first that this state performs, or null.
    const SkillInfo* FindSkillInfo(std::string_view skillState) const
    {
        const auto found = std::ranges::find(skills, skillState, &SkillInfo::skillState);
        return found == skills.end() ? nullptr : &*found;
    }

    SoldierType soldierType = SoldierType::Invalid;
    std::string battleSceneName = "grass";
    // Its first soldier is the boss.
    BattleEnemyConfig bossEnemyConfig;
    std::vector<SkillInfo> skills;
    std::vector<WorldBossProperty> worldBossProperties;
};
