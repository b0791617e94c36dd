/*
 * Fills one entry of a list: the type and `coe` together pick both the sprite and the text, and
 * the entry keeps neither.
 */
#include "game/ui/panels/UI_Reward.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/RewardHelper.h"

REGISTER_COMPONENT(UI_Reward);

void UI_Reward::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(reward_img, reward_txt);
}

void UI_Reward::Refresh(GameRewardType rewardType, const std::string& coe)
{
    reward_img->SetSprite(RewardHelper::GetIcon(rewardType, coe));
    reward_txt->SetText(RewardHelper::GetDes(rewardType, coe));
}
