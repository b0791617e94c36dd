#pragma once

#include "engine/scene/Templates.h"
#include "game/ui/UIBase.h"

// The page of the main missions' panel that celebrates a new epoch and shows its soldiers. It fills itself each time it
// is shown, which has to be before the epoch advances.
class UI_EpochEvolve : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh();
    void OnConfirmButtonDown();

    Ref<Button> confirm_btn;
    Ref<Image> epoch_img;
    Ref<Text> title_txt;
    Ref<Node> soldier_content;

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetSoldierItem(Node& item, const std::string& soldierId);

    TemplatePath soldierItem;
};
