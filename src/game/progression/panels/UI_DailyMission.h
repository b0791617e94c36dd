#pragma once

#include "engine/scene/Templates.h"
#include "game/ui/UIBase.h"

class UI_DailyMissionItem;

// Lists the missions of the day under the liveness bar and its chests, which count from 0.
class UI_DailyMission : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    void RefreshUI() override;
    void OnCloseButtonDown() { Close(false); }

    // Builds the rows afresh.
    void RefreshDaliyMission();
    // What can be claimed comes first, and what is claimed last.
    void Sort();
    // Moves the bar, and flies the liveness to it from the button that claimed it.
    void ShowLivenessGain(Vec3 from);

    void RefreshLiveness();
    void OnTreasureButtonDown_Cliam(int index);
    void OnTreasureButtonDown_ShowAward(int index);
    void ResetAwardPopups();

    // Its first child is a hidden placeholder, and the rows follow.
    Ref<Node> content;
    std::vector<Ref<UI_DailyMissionItem>> tempList;
    Ref<Slider> liveness_slider;
    Ref<Button> close_btn;
    std::vector<Ref<Button>> treasure_btn;

private:
    void OnCreate() override;
    void LivenessSliderAni();
    void SetTreasureState(int index);
    void OnTreasureButtonDown(int index);
    int GetAward(int index) const;
    // What giants add, which only the last chest has.
    int GetAdditionDiamond(int index) const;

    TemplatePath dailyMisisonItem_go;
    Ref<Node> awardPopups, Liveness_img;
    Ref<Text> liveness_txt, Diamond_txt;
    std::vector<Ref<Text>> threshold_txt;
    std::vector<int> award_B{20, 20, 20, 20, 20};
};
