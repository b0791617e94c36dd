#pragma once

#include "game/guide/GuideManager.h"
#include "game/ui/UIMgr.h"

// The guide through the first battle.
class UI_Guide3 : public UIBase {
public:
    // Empty unless that guide runs and its panel exists.
    static Ref<UI_Guide3> Running()
    {
        const bool runs = GuideManager::Instance().CurGuideType == GuideType::Guide3;
        return runs ? UIMgr::Find<UI_Guide3>(NameOf(GuideType::Guide3)) : nullptr;
    }

    void InitBattleFormationGuide() {}
    void ConinueBattleFormationGuide1() {}
    void ConinueBattleFormationGuide2() {}
    void SkillGuide1() {}
    void CompleteGuide() {}
};
