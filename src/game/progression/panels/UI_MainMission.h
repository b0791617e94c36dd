#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "game/ui/UIBase.h"

class UI_MMItem1;

// Shows the epoch and its missions as they stood when it was opened, and the button into the next epoch, which turns
// to the page of UI_EpochEvolve.
class UI_MainMission : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    void RefreshUI() override { Refresh(); }

    // Builds the rows afresh.
    void Refresh();
    void OnEnterNewEpochButtonDown();
    void OnCloseButtonDown() { Close(false); }

    Ref<Node> mainMissionPage, epochEvolvePage, content;
    std::vector<Ref<UI_MMItem1>> tempList;
    Ref<Button> enterNewEpoch_btn, close_btn;

private:
    void OnCreate() override;
    void RefreshEpoch();
    void Sort();
    void RefreshEnterButton();

    TemplatePath mmItem1, mmItem2;
    Ref<Text> epochName_txt, hint_txt;
    Ref<Image> epoch_img, landscape_img;
    // By epoch - 1.
    std::vector<Sprite> epochIcon_sprite, landscape_sprite;
};
