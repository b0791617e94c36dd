#pragma once

#include "game/ui/UIBase.h"

// One soldier's level, stats and skills.
class UI_Military_SoldierItem : public Component {
public:
    void Fields(FieldList& fields) override;

    // After an upgrade its values count up from the level before, and its levels swell.
    void SetSoliderItem(const std::string& id, int type, bool isUpgrade);

private:
    void ShowStat(const Ref<Text>& text, int64_t from, int64_t value, float giantRate);
    void ShowSkill(const std::string& id, int type);

    Ref<Node> curLv_go, nextLv_go, arrow_go, skill_go;
    Ref<Text> name_txt, curLv_txt, nextLv_txt, curAttack_txt, addAttack_txt, curHp_txt, addHp_txt, populationLimit_txt;
    Ref<Text> activateSkill_txt, passivitySkill_txt, initCD_txt, skillCD_txt;
    Ref<Image> headIcon_img;
};

// The soldiers that a military type fields now, with the price of their next level and the button to train or evolve.
class UI_Military_PanelUnlock : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh(int type, bool isUpgrade);
    void OnUpgradeButtonDown();
    void OnEvolveButtonDown();
    // Whether the iron covers the next level's price (there is none at the top level); it makes the train button
    // pressable.
    bool BudgetEnough() const;

    Ref<Button> upgrade_btn, evolve_btn;

private:
    void OnCreate() override;
    void RefreshPrice();
    void Celebrate(const Ref<Button>& button) const;

    int selectSoldierType = 1;
    Ref<Node> soldierItem, soldierItemFrame;
    Ref<Text> budget_txt;
    std::vector<std::string> soundNames{"LvUp1", "LvUp2", "LvUp3"};
    std::vector<Ref<Node>> tempList;
};
