#pragma once

#include "game/ui/UIBase.h"
#include "game/units/SoldierType.h"

class BaseSoldier;
class BattleResult;

// The screen that lies over a running battle.
class UI_Battle : public UIBase {
public:
    void Fields(FieldList& fields) override;

    // The unit whose health the boss bar follows. It is an IWorldBoss, or null for none.
    void regisetWorldBoss(Ref<BaseSoldier> boss) { worldBoss = std::move(boss); }
    void RegisterHealthBar(BaseSoldier&) {}

    // A kind without a button is ignored.
    void SetBattleSkill(const std::vector<SoldierType>&) {}
    void SetSkillUnderCD(SoldierType) {}
    void HandleSoldierDieCountdown(SoldierType, int /*count*/) {}
    void ReccoverSkillScale(bool /*force*/) {}
    void ShowSkillMask() {}
    void HideSkillMask() {}

    void ShowResult(bool win);

    // Holds the hints that follow things on the field.
    Ref<Node> moveItemPanel;
    // The tutorial's, if it has laid one over the screen.
    Ref<Node> hollowOutMask;

private:
    void OnCreate() override;

    Ref<Button> backButton;
    Ref<BattleResult> result;
    Ref<BaseSoldier> worldBoss;
};
