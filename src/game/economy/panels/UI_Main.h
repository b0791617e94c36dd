#pragma once

#include "game/ui/UIBase.h"

class UI_2DEffect;

// The screen under all others: the counters, the epoch, the side buttons and the bottom bar. Its source is split by
// job, in the files that the sections below name.
class UI_Main : public UIBase {
public:
    // UI_Main.cpp: what it displays.

    void Fields(FieldList& fields) override;
    void OnView() override;
    void RefreshUI() override;

    void OnPowerChange(const std::string& powerStr = {});
    void RefreshPowerPer();
    void RefreshTotalProgress();
    void RefreshEpochName();
    void RefreshPortrait();
    void SetClue(std::string_view clueStr);
    void ShowClue() { clueFrame->SetActive(true); }
    void HideClue(float /*duration*/ = 0) { clueFrame->SetActive(false); }
    // Once there is no clue left to show.
    void DisableClueButton();
    void SetInUnlockItemAnima(bool value) { inUnlockItemAnima = value; }

    // UI_MainSignals.cpp: locks, red points and the shaking button.

    void RefreshButtonState();
    // Whether the first open research is affordable, and whether a revolution can begin.
    static bool CheckIntensifyPage();
    static bool CheckRevolutionPage();

    // UI_MainButtons.cpp: where the buttons lead.

    void OnDevelopButtonDown();
    void OnResearchButtonDown();
    void OnWarButtonDown();
    void OnMilitaryButtonDown();
    void OnWorldButtonDown();
    void OnCardButtonDown();
    void OnEpochButtonDown();
    void OnDailyMisisonButtonDown();
    void OnMealButtonDown();
    void OnSigninButtonDown();
    void OnHeadiconButtonDown();
    void OnClueButtonDown();
    void OnUpgradeModeChanged();
    void OnDoubleOfflineRewardButtonDown();
    void OpenMedicine();
    void OpenDoubleBenefit();
    // Moves the bottom bar onto the view that is in front.
    void ResetBottomBar(Node& parent);

    Ref<Node> Header, Container, BottomBar;
    Ref<Text> powerNum, PowerPer, budget_txt, diamond_txt, tvDoubleBenefit, clue_txt;
    Ref<Text> curEpoch_txt, nextEpoch_txt, totalProgress_txt;
    Ref<Image> backdrop, curEpoch_img, nextEpoch_img, headicon_img;
    Ref<Slider> totalProgress_slider;
    Ref<Button> Bar_Develop, Bar_Research, Bar_War, Bar_Military, Bar_World, giant_btn;
    Ref<Button> btnUpgradeMode, curEpoch_btn, nextEpoch_btn, headicon_btn, clue_btn, doubleOfflineReward_btn;
    Ref<Button> dailyMission_btn, btnMedicine, btnDoubleBenefit, meal_btn, signin_btn;
    Ref<Node> RedPoint_World, Red_Search, clueFrame;
    // Darkens and blocks the screen behind the war map's popups.
    Ref<Node> Mask_img;
    Ref<UI_2DEffect> revolutionEffect, drawcardEffect, doubleBenefitEffect;

    // Keeps the tutorial from opening a guide in the middle of an unlock.
    bool inUnlockItemAnima = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void FitIphoneX();
    void RefreshUpgradeMode();

    void BindLocks();
    void RefreshRedPoint();
    void RefreshMealButton();
    void ShakeDoubleBenefit();

    void BindButtons();
    void onBarButtonDown(Ref<Button> button);
    // False when the view cannot be opened.
    bool OpenOverRoot(const std::string& view);

    // How far the top moves down on a tall screen.
    float tallScreenInset = 0;
    bool doubleBenefitShake = false;
    Ref<Button> _lastPressBarbutton;
};
