/*
 * Fills one row of the sign-in from the state of its day and the reward in the manager's config.
 * Refresh does the drawing and leaves the giant's id in `giantId`. The click handler from OnCreate
 * reads that id only when pressed, so a row can be refreshed for another day without binding it
 * again.
 */
#include "game/progression/panels/UI_SigninItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/panels/UI_CardDetail.h"
#include "game/core/LocalizationHelper.h"
#include "game/progression/RewardHelper.h"
#include "game/progression/SigninHelper.h"
#include "game/progression/SigninManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_SigninItem);

void UI_SigninItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(day_txt, reward_txt, dayBg_img, lock_img, mask_img, reward_img, checkmark_img);
    FIELDS(claimedColor, openColor, dayOutline);
    OPTIONAL_FIELDS(reward_btn);
}

void UI_SigninItem::OnCreate()
{
    if (!reward_btn)
        return;
    reward_btn->onClick.Add(this, [this] {
        if (!giantId.empty())
            UIMgr::Open<UI_CardDetail>()->Refresh(giantId);
    });
}

void UI_SigninItem::Refresh(int day)
{
    const SigninState state = SigninHelper::GetState(day);
    const bool isClaimed = state == SigninState::FinishSignin, isLater = state == SigninState::UnfinishSignin;
    day_txt->SetText(Format("<color={0}>{1}</color>", isClaimed ? claimedColor : openColor, Word("第x天", day)));
    // A day still to come has openColor too, but no outline; today's and the claimed days get
    // `dayOutline`.
    day_txt->SetOutline(isLater ? 0 : dayOutline, day_txt->OutlineColor());
    const char* frame = state == SigninState::CurSignin ? "signin_day_cur_frame" : "signin_day_unCur_frame";
    dayBg_img->SetSprite(Sprite::Load(std::string(SIGNIN_SPRITE_PATH) + frame));
    lock_img->GetNode().SetActive(isLater);
    mask_img->GetNode().SetActive(isClaimed);
    checkmark_img->GetNode().SetActive(isClaimed);

    const SigninConfig& reward = SigninManager::Instance().config.at(day);
    reward_img->SetSprite(SigninHelper::GetRewardIcon(reward.rewardType, reward.coe));
    reward_txt->SetText(RewardHelper::GetDes(reward.rewardType, reward.coe));
    // An empty id makes the click do nothing. It also replaces the id that an earlier Refresh
    // left, so the button can't open the card of another day's giant.
    giantId = reward.rewardType == GameRewardType::Giant ? reward.coe : "";
}
