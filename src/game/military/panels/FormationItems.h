#pragma once

#include "engine/scene/Component.h"

class Button;
class OpacityGroup;
class Text;

// The formation panel's button for one military type.
class UI_BattleFormation_SoldierItem_New : public Component {
public:
    void Fields(FieldList& fields) override;
    // The icon, the mark of the chosen one, and how many more fit.
    void Refresh();

    // The kind that it offers, out of those of its type's epoch.
    std::string CurId;
    std::vector<std::string> soldierIdList;
    Ref<Button> soldierItem_btn;

private:
    Ref<Text> remainPopulation_txt;
    Ref<Node> selected_img;
};

// Chooses between the two kinds of a military type. Its first two children are their buttons.
class UI_BattleFormation_SelectSoldierPanel : public Component {
public:
    void Fields(FieldList& fields) override;

    // It opens above the item, as far as its parent has room, and wholly opaque.
    void ShowSelectSoldierPanel(UI_BattleFormation_SoldierItem_New& item);
    // Out of the pointer's way at once, and out of sight in a moment.
    void FadeOut();

private:
    Ref<OpacityGroup> fading;
};
