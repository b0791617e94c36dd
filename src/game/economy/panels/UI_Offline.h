#pragma once

#include "game/core/BigNumber.h"
#include "game/ui/UIBase.h"

// Offers the income earned while the player was away, once or doubled by an advert.
class UI_Offline : public UIBase {
public:
    // Opens it if a reward is due. One that is still open takes in the further absence instead. While a guide is on
    // the screen it waits, and GameManager offers it again once the guide has closed.
    static void Offer();

    void Fields(FieldList& fields) override;
    void OnView() override;
    void OnDisView() override;

    Ref<Text> PowerText, tvOffline;
    Ref<Button> BtnPowerGet, BtnDoubleGet;

private:
    void OnCreate() override;
    void Reckon();
    void SetButtonsUsable(bool usable);
    void WatchAdvert();
    void Collect(int multiplier, const char* reason);

    BigNumber earned;
    bool isCollected = false;
};
