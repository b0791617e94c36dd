/*
 * Decides whether a sign-in can be claimed and how each day is drawn, from the number of days
 * claimed so far; icons come from RewardHelper except for the diamond's own.
 */
#include "game/progression/SigninHelper.h"

#include "game/data/SigninData.h"
#include "game/data/WarData.h"
#include "game/progression/RewardHelper.h"

bool SigninHelper::CanSignin()
{
    constexpr int firstWarLevel = 3;
    const SigninData& signin = SigninData::Get();
    return WarData::Get().curWarLevel >= firstWarLevel && !signin.finishSignin &&
           signin.signinDay < SigninData::dayCount;
}

SigninState SigninHelper::GetState(int day)
{
    // With two days claimed, next is 3: day 2 is finished, day 3 is current and day 4 is still to
    // come.
    const int next = SigninData::Get().signinDay + 1;
    if (day == next)
        return SigninState::CurSignin;
    return day > next ? SigninState::UnfinishSignin : SigninState::FinishSignin;
}

Sprite SigninHelper::GetRewardIcon(GameRewardType rewardType, const std::string& coe)
{
    if (rewardType == GameRewardType::Diamond)
        return Sprite::Load("Sprites/Signin/signin_diamond");
    return RewardHelper::GetIcon(rewardType, coe);
}
