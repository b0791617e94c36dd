/*
 * Shows one meal with its rewards and hours, and the hours of the meal that follows. Refresh
 * copies the meal's config into CurMealConfig, and the later steps work from that copy: a claim
 * requests the advert that belongs to the meal, and Serve runs only if the advert reports a
 * reward. Serve closes the panel, sends the rewards flying, marks the meal as finished and saves.
 */
#include "game/progression/panels/UI_Meal.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/data/MealData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/progression/MealHelper.h"
#include "game/progression/RewardHelper.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_Reward.h"

REGISTER_COMPONENT(UI_Meal);

namespace {

AdPlacement AdvertFor(MealType meal)
{
    // Whatever is not Breakfast gets the dinner advert.
    return meal == MealType::Breakfast ? AdPlacements::breakfast : AdPlacements::dinner;
}

std::string Hours(std::string_view nameKey, const EachMealConfig& meal)
{
    // Meals start and end on full hours: 7 and 9 give "7:00~9:00" after the name.
    return Format("{0} {1}:00~{2}:00", Word(nameKey), meal.startTime, meal.endTime);
}

} // namespace

void UI_Meal::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(rewardItem, reward_content, claim_btn, close_btn, title_txt, curMealTime_txt, nextMealTime_txt, meal_img);
}

void UI_Meal::OnCreate()
{
    claim_btn->onClick.Add(this, &UI_Meal::OnClaimButtonDown);
    close_btn->onClick.Add(this, [this] { Close(false); });
}

void UI_Meal::Refresh(MealType meal)
{
    reward_content->DestroyChildren();
    Counter::AdButtonClick(AdvertFor(meal).zumiPosition, AdvertFor(meal).buttonType);
    const bool isBreakfast = meal == MealType::Breakfast;
    const EachMealConfig* current = MealHelper::GetMealConfig(meal);
    const EachMealConfig* next = MealHelper::GetMealConfig(isBreakfast ? MealType::Dinner : MealType::Breakfast);
    // Both configs are needed, since the panel also announces the other meal; if one is missing,
    // nothing below changes.
    if (!current || !next)
        return;

    CurMealConfig = *current;
    title_txt->SetText(Word(current->titleDes));
    meal_img->SetSprite(current->mealIcon);
    curMealTime_txt->SetText(Hours(isBreakfast ? "早饭" : "晚饭", *current));
    // After breakfast comes today's dinner, but after dinner comes tomorrow's breakfast.
    nextMealTime_txt->SetText(Hours(isBreakfast ? "今日晚饭" : "明日早饭", *next));
    for (const EachRewardConfig& reward : current->rewardConfig)
        rewardItem.Instantiate<UI_Reward>(reward_content.Get()).Refresh(reward.rewardType, reward.coe);
    claim_btn->SetInteractable(true);
    // Seeing the meal is enough to clear the red point on the main panel, claimed or not. UI_Main
    // must exist here, as the result is not checked.
    UIMgr::Find<UI_Main>()->meal_btn->GetNode().Find("RedPoint_img")->SetActive(false);
}

void UI_Meal::OnClaimButtonDown()
{
    if (CurMealConfig.type == MealType::Null)
        return;
    const auto watched = [this](bool rewarded) {
        if (rewarded)
            Serve();
    };
    // The answer comes after the advert, when the panel may be gone, so the callback that uses it
    // is tied to its life.
    ADHelper::Request(AdvertFor(CurMealConfig.type), claim_btn, WhileAlive(this, watched));
}

void UI_Meal::Serve()
{
    // The lines below still read claim_btn and CurMealConfig, so they rely on Close(false) leaving
    // the panel in existence.
    Close(false);
    SoundMgr::Instance().PlaySound("Coin");
    for (const EachRewardConfig& reward : CurMealConfig.rewardConfig)
        RewardHelper::Fly(reward.rewardType, claim_btn->GetNode().Position(),
                          PendingGrant([reward] { RewardHelper::GainReward(reward.rewardType, reward.coe); }));
    // Breakfast raises finishBreakfast, and any other type finishDinner.
    MealData& meals = MealData::Get();
    (CurMealConfig.type == MealType::Breakfast ? meals.finishBreakfast : meals.finishDinner) = true;
    GameManager::Save();
}
