#pragma once

#include "engine/scene/Component.h"
#include "game/progression/GameRewardType.h"

class Image;
class Text;

// One reward in a list: its icon and its amount.
class UI_Reward : public Component {
public:
    void Fields(FieldList& fields) override;
    // `coe` is the amount, or a giant's id.
    void Refresh(GameRewardType rewardType, const std::string& coe);

    Ref<Image> reward_img;
    Ref<Text> reward_txt;
};
