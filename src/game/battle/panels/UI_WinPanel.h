#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// Pays the diamonds of a campaign victory: outright on the first war levels, and for an advert from then on.
class UI_WinPanel : public Component {
public:
    void Fields(FieldList& fields) override;

    // The giants' bonus.
    static int GetAdditionDiamond();

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnClaimButton1();
    void OnClaimButton2();
    void SetButtonsUsable(bool usable);
    void PayAndLeave(int award, int forAdvert, int bonus);

    Ref<Button> claim_btn1, claim_btn2;
    Ref<Text> diamond_txt;
    Ref<Node> Ad_img;
    bool isPaid = false;
};
