#pragma once

#include "game/ui/UIBase.h"

class Dropdown;
class Toggle;

// The player's portrait and settings, and the way to redeem codes. What has no setting behind it is hidden.
class UI_Info : public UIBase {
public:
    // Makes a tap on the target copy the text.
    static void AddCopyInfo(Node& target, const std::string& text);

    void Fields(FieldList& fields) override;
    void OnView() override;
    void RefreshUI() override;
    void RefreshPortrait();

    void OnMusicSwitchButtonDown(bool isOn);
    void OnSoundSwitchButtonDown(bool isOn);
    void SelectLanguage(int value);
    void OnGotoButtonDown();
    void OnCloseButtonDown() { Close(false); }

    Ref<Node> QRCodePanel, developerButtons;
    Ref<Button> goto_btn, close_btn, selectPortrait_btn, btnRedeem;
    Ref<Dropdown> selectLanguage_btn;
    Ref<Toggle> musicSwitch_btn, soundSwitch_btn;
    Ref<Image> portrait_img, QRCode_img;
    Ref<Text> qqGroupNum_txt, pgVersion;
    Ref<Button> skipEpoch_btn, skipLevel_btn, cheat_btn, clear_btn;

private:
    void OnCreate() override;
    void BindDeveloperButtons();
    void RefreshAudio();
    // The two switches, changed in turn and music first, count toward the developer's buttons.
    void CountGesture(bool isMusic);
};
