#pragma once

#include "engine/scene/Templates.h"
#include "game/progression/MealConfig.h"
#include "game/ui/UIBase.h"

// Serves breakfast or dinner: its rewards are claimed by watching an advert.
class UI_Meal : public UIBase {
public:
    void Fields(FieldList& fields) override;
    // Call it right after opening, with Breakfast or Dinner.
    void Refresh(MealType meal);

    TemplatePath rewardItem;
    Ref<Node> reward_content;
    Ref<Button> claim_btn, close_btn;
    Ref<Text> title_txt, curMealTime_txt, nextMealTime_txt;
    Ref<Image> meal_img;

private:
    void OnCreate() override;
    void OnClaimButtonDown();
    void Serve();

    EachMealConfig CurMealConfig;
};
