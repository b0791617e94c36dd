#pragma once

#include "game/ui/UIBase.h"

// Offers a window of double income for an advert, in the name of one of the player's giants.
class UI_DoubleBenefit : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    void RefreshUI() override;

    Ref<Button> Back, btnGetDouble;
    Ref<Text> sign_txt, des_txt, tvDBRestTime;
    Ref<Image> giant_img;

private:
    void OnCreate() override;
    void Update() override;
    void RefreshRestTime();
    void WatchAdvert();

    // Empty while the player owns none.
    std::string giantId;
    // Since the countdown was last written.
    float time = 0;
};
