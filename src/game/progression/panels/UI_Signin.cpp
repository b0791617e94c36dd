/*
 * Shows the reward of every sign-in day and pays the next one. Refresh builds a row per day into
 * tempList, and OnClaimButton finds the row to update there by the number of days already signed.
 * A claim advances the sign-in data first, then starts the reward's flight, saves, and redraws
 * only what has changed.
 */
#include "game/progression/panels/UI_Signin.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/panels/UI_CardDetail.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/data/SigninData.h"
#include "game/economy/GameManager.h"
#include "game/progression/RewardHelper.h"
#include "game/progression/SigninHelper.h"
#include "game/progression/SigninManager.h"
#include "game/progression/panels/UI_SigninItem.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_Signin);

void UI_Signin::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(signinItem1, signinItem2, signinItem1_content, signinItem2_trans, claim_btn, close_btn, signinDayCount_txt);
}

void UI_Signin::OnCreate()
{
    claim_btn->onClick.Add(this, &UI_Signin::OnClaimButton);
    close_btn->onClick.Add(this, [this] { Close(false); });
}

void UI_Signin::OnView()
{
    UIBase::OnView();
    EffectExtension::ZoomEffect_Bounce(GetNode().Child(0), 0.2f);
    Refresh();
}

void UI_Signin::Refresh()
{
    // The rows live under two parents, so they are destroyed through tempList and not by emptying
    // one node.
    for (; !tempList.empty(); tempList.pop_back())
        tempList.back()->GetNode().Destroy();
    for (const auto& [day, reward] : SigninManager::Instance().config) {
        // The last day has a template and a place of its own.
        UI_SigninItem& row = day == SigninData::dayCount
                                 ? signinItem2.Instantiate<UI_SigninItem>(signinItem2_trans.Get())
                                 : signinItem1.Instantiate<UI_SigninItem>(signinItem1_content.Get());
        row.Refresh(day);
        // OnClaimButton counts on this order: day 1 at index 0, day 2 at index 1.
        tempList.push_back(row);
    }
    RefreshProgress();
}

void UI_Signin::RefreshProgress()
{
    signinDayCount_txt->SetText(Word("已累积签到天数") + Word("Main.Colon") +
                                std::to_string(SigninData::Get().signinDay));
    claim_btn->SetInteractable(SigninHelper::CanSignin());
}

void UI_Signin::OnClaimButton()
{
    SigninData& signin = SigninData::Get();
    // With 2 days signed, the reward is that of day 3 and its row is tempList[2]. Both must be
    // fetched before signinDay rises, or they would be one day off.
    const SigninConfig reward = SigninManager::Instance().config.at(signin.signinDay + 1);
    UI_SigninItem& row = *tempList.at(signin.signinDay);
    signin.finishSignin = true;
    ++signin.signDay_total;
    ++signin.signinDay;

    // A giant is presented by its card in place of the coin sound.
    if (reward.rewardType == GameRewardType::Giant)
        UIMgr::Open<UI_CardDetail>()->Refresh(reward.coe);
    else
        SoundMgr::Instance().PlaySound("Coin");
    RewardHelper::Fly(reward.rewardType, row.GetNode().Position(),
                      PendingGrant([reward] { RewardHelper::GainReward(reward.rewardType, reward.coe); }));
    GameManager::Save();
    // The data has already moved on, so the row and the button now show the state after the claim.
    row.Refresh(reward.day);
    RefreshProgress();
}
