#pragma once

#include "game/ui/UIBase.h"

// One day of the sign-in, with its reward and whether that is claimed, next or still to come.
class UI_SigninItem : public Component {
public:
    static constexpr std::string_view SIGNIN_SPRITE_PATH = "Sprites/Signin/";

    void Fields(FieldList& fields) override;
    void Refresh(int day);

    // Optional. It shows the card of a reward that is a giant.
    Ref<Button> reward_btn;
    Ref<Text> day_txt, reward_txt;
    Ref<Image> dayBg_img, lock_img, mask_img, reward_img, checkmark_img;
    // The day's colour once it is claimed, and before.
    std::string claimedColor, openColor;
    float dayOutline = 0;

private:
    void OnCreate() override;

    std::string giantId;
};
