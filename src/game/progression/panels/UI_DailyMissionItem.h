#pragma once

#include "game/progression/DailyMissonType.h"
#include "game/ui/UIBase.h"

// One mission of UI_DailyMission: it leads to where the mission is done, and then claims its liveness.
class UI_DailyMissionItem : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh(DailyMissonType type);
    void OnClaimButtonDown();
    // The button keeps its look either way.
    void EnableGotoBtn();
    void DisableGotoBtn();

    DailyMissonType CurDMType = DailyMissonType::InVaild;
    Ref<Button> claim_btn, goto_btn;

private:
    void OnCreate() override;
    void SetMissionState();

    Ref<Image> icon_img;
    Ref<Node> finish_img;
    Ref<Text> name_txt, progress_txt, addLiveness_txt;
};
