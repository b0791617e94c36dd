/*
 * Declares the detail page, which is filled through Refresh for one giant at a time and reuses
 * that giant for each upgrade.
 */
#pragma once

#include "game/ui/UIBase.h"

class GiantCard;
class StarRow;
class UI_2DEffect;
struct GiantConfig;

// An owned giant's page, where giant points buy its next star.
class UI_GiantDetail : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh(const std::string& giantId);
    void OnUpgradeButtonDown();
    void OnCloseButtonDown() { SetActive(false); }

    Ref<Node> Frame, arrow, curEffectInfoFrame, nextEffectInfoFrame;
    Ref<GiantCard> card;
    Ref<Text> des_txt, needGiantPoint_txt;
    Ref<Button> close_btn, upgrade_btn;
    // One for each rarity above R.
    Ref<UI_2DEffect> effect_sr, effect_ssr, effect_sssr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Upgrade();
    void PlayUpgradeEffects();
    void RefreshPrice(bool atMaxStar);

    std::string curGiantId;
    // The star as of the last Refresh, not a live value; a purchase has to refresh it.
    int curStar = 0;
};
