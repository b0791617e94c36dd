#pragma once

#include "game/ui/UIBase.h"

class PendingGrant;

// The revolution tab: how far off the next revolution is and what it would give, and the reel that plays during one.
class RevolutionPage : public Component {
public:
    // For the popups that open over the research view. Does nothing while there is no such view.
    static void HideLight();

    void Fields(FieldList& fields) override;

    // The cool-down and the status lines.
    void InitView();
    // The points and the income factor.
    void SetupView();
    void RefreshUI();
    void ShowRandomThink();

    void OnRevolutionButtonDown();
    void JumpOver();
    // Begins a revolution without asking whether one is allowed. However it is cut short, it is applied exactly once.
    void GoRevolution(bool isSuper);

    Ref<Text> infuriatingNum, multipleNum;
    Ref<Text> PowerNeedDesc, PowerNeed, PowerTimeNeedDesc, PowerTimeNeed, RevolutionTime, tvJumpCount;
    Ref<Button> BtnPractice, BtnJumpOver;
    // The first picture of the reel, and the strip of them all.
    Ref<Image> imgThink;
    Ref<Node> thinkContent;
    Ref<Node> MoneyIcon, VovudiIcon, MoneyTipsIcon, LightEffect, mask_img;
    // The two take turns in one place.
    Ref<Node> Explanation, Cooldown;
    std::string thingPath = "Sprites/Revolution/";
    // From the start of a revolution until its result is closed.
    bool inAnim = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPowerChange(const std::string& power);

    void ShowCooldown();
    void ShowGains();
    void ShowDistance();

    void OnRevolutionFinish(bool isSuper);
    Routine PlayRevolution(bool isSuper, PendingGrant apply, PendingGrant complete);
    void FillReel();
    Routine SpinReel();
    void StopReel();
    void ShowResult(bool isSuper, const PendingGrant& complete);
    void SetReelPicture(int index, std::string_view picture);

    int lastThink = -1;
};
