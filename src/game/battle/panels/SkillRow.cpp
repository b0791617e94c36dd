/*
 * Binds soldier types to skill buttons and runs their cooldowns. SetBattleSkill fills the slots
 * and builds a map from type to button state, which the other methods look up and Update ticks. A
 * click on a ready skill raises onPick; the cooldown starts only when the owner calls
 * SetSkillUnderCD.
 */
#include "game/battle/panels/SkillRow.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleHelper.h"
#include "game/battle/panels/UI_PressBtn.h"
#include "game/data/ConfigManager.h"
#include "game/ui/LocalizationtText.h"

REGISTER_COMPONENT(SkillRow);

void SkillRow::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(skill_buttons);
}

void SkillRow::SetBattleSkill(std::vector<SoldierType> types)
{
    ui_skills_map.clear();
    // The list was passed by value, so sorting it leaves the caller's order alone.
    std::ranges::sort(types);
    const ConfigManager& configs = ConfigManager::Instance();
    for (size_t slot = 0; slot < skill_buttons.size(); ++slot) {
        UI_PressBtn& button = *skill_buttons[slot];
        const SoldierSkillConfig* skill =
            slot < types.size() ? configs.skillConfig.GetSkillConfig(types[slot]) : nullptr;
        if (skill)
            Log::Info("soldier type = {},{}", NameOf(types[slot]), ToJson(*skill));
        // A slot past the end of the list, a type without a skill and a hidden skill all switch
        // the button off and get no entry in the map.
        button.SetActive(skill && !skill->HideSkillBtn);
        if (!button.IsActive())
            continue;
        // From here on the slot is within the list and the skill is not null.
        const SoldierType type = types[slot];
        if (const auto* soldier = configs.soldierConfig.GetConfig(type))
            button.image->SetSprite(soldier->icon);
        BindWord(*button.GetNode().GetInChildren<Text>(), skill->SkillName);
        button.onClick.Set(this, [this, type] {
            if (isSkillUnderCD(type))
                Log::Info("{} 技能正在冷却", NameOf(type));
            else
                onPick(type);
        });
        button.onRelease.Set(this, [this] { onRelease(); });
        const float sooner = BattleHelper::GetGaintINITCD(BattleHelper::SoldierType2GroupType(type));
        // The bonus shortens the first wait but cannot push it below zero: 3 seconds less 1 gives
        // 2, less 5 gives 0.
        ui_skills_map.try_emplace(type, button, std::max(skill->initCD - sooner, 0.f));
    }
}

void SkillRow::SetSkillUnderCD(SoldierType type)
{
    const auto found = ui_skills_map.find(type);
    if (found == ui_skills_map.end())
        return;
    // An entry in the map proves that the type has a skill, so the result is not null.
    const SoldierSkillConfig& skill = *ConfigManager::Instance().skillConfig.GetSkillConfig(type);
    const float sooner = BattleHelper::GetGaintSKILLCD(BattleHelper::SoldierType2GroupType(type));
    // The wait lasts at least as long as the skill itself. A cooldown of 10 less a bonus of 4 with
    // a duration of 8 gives max(6, 8) = 8.
    found->second.SetUse(std::max(skill.skillCD - sooner, skill.skillDuration));
}

bool SkillRow::isSkillUnderCD(SoldierType type) const
{
    const auto found = ui_skills_map.find(type);
    // A type without an entry counts as ready.
    return found != ui_skills_map.end() && found->second.underCD;
}

void SkillRow::Dispose(SoldierType type)
{
    if (const auto found = ui_skills_map.find(type); found != ui_skills_map.end())
        found->second.SetDispose();
}

void SkillRow::SwitchOff()
{
    for (auto& [type, skill] : ui_skills_map)
        skill.SetDispose();
}

void SkillRow::ReccoverSkillScale(bool force)
{
    // Goes through the buttons and not the map, so empty slots are restored too.
    for (const Ref<UI_PressBtn>& button : skill_buttons) {
        if (force)
            button->ResetScale();
        else
            button->ReccoverScale();
    }
}

void SkillRow::Update()
{
    for (auto& [type, skill] : ui_skills_map)
        skill.Tick(Time::Delta());
}
