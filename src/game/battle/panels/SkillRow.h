#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/battle/panels/UI_Skill.h"
#include "game/units/SoldierType.h"

#include <map>

// The battle screen's row of skill buttons, with their cooldowns. A type without a button is ignored.
class SkillRow : public Component {
public:
    void Fields(FieldList& fields) override;
    // One slot for each type in ascending order. A hidden skill leaves its slot empty.
    void SetBattleSkill(std::vector<SoldierType> types);
    void SetSkillUnderCD(SoldierType type);
    bool isSkillUnderCD(SoldierType type) const;
    void Dispose(SoldierType type);
    // For good: no cooldown brings them back.
    void SwitchOff();
    void ReccoverSkillScale(bool force);

    std::vector<Ref<UI_PressBtn>> skill_buttons;
    Event<SoldierType> onPick;
    // A drag from a button has ended.
    Event<> onRelease;

private:
    void Update() override;

    std::map<SoldierType, UI_Skill> ui_skills_map;
};
