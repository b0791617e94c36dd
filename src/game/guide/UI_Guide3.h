#pragma once

#include "game/guide/GuidePanel.h"
#include "game/ui/UIMgr.h"

class UI_PressBtn;

// The guide through the first battle: onto the war map, two areas on to the first camp, the formation of the two
// types, and the first use of both skills. The battle manager advances it when that battle is left.
class UI_Guide3 : public GuidePanel {
public:
    // Empty unless that guide runs and its panel exists.
    static Ref<UI_Guide3> Running()
    {
        const bool runs = GuideManager::Instance().CurGuideType == GuideType::Guide3;
        return runs ? UIMgr::Find<UI_Guide3>(NameOf(GuideType::Guide3)) : nullptr;
    }

    // Entry points of the formation panel, the battle manager and the battle screen.
    void InitBattleFormationGuide();
    void ConinueBattleFormationGuide1();
    void ConinueBattleFormationGuide2();
    void SkillGuide1();
    void CompleteGuide();
    // The battle is being left: the guide's panel goes, and time runs at the battle's pace again.
    void LeaveBattle();

    // The copies, each destroyed by the step that follows it.
    Ref<Node> war_btn, area_btn, enemy_btn, remainPopulation_go, soldierItem_go, beginBattle_btn, skill1_btn,
        skill2_btn;
    bool canSkip = false;
    // The key of the drawing step's hint while one is up, whose count follows the placed soldiers.
    std::string drawing;

private:
    void OnStart() override;
    Routine Begin();
    Routine OnWarButtonDown();
    void OnAreaButtonDown(float _waitTime);
    void OnEnemyButtonDown();
    void OnSoldierItemButtonDown();
    void OnBeginBattleButtonDown();
    void OnSkill1ButtonDown();
    void OnSkill2ButtonDown();

    // A copy of the area that the avatar is to step onto, which takes the tap itself.
    Ref<Node> CopyArea(int row, int column, Action handler);
    void ShowDrawing(std::string_view key);
    // The drawing step's hint: what to draw, and how many of it are placed of all that the army takes now.
    std::string DrawingHint() const;
    void EndDrawing();
    void ShowSecondSkill();
    Ref<Node> CopySkill(int slot, Action handler);
    // Ends the guide's part in a battle that cannot go on as it teaches, and lets the battle run.
    void GiveUpBattle(std::string_view why);
    void HoldAvatar(bool onPanel);
};
