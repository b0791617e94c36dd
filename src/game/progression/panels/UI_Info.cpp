/*
 * Fills the settings panel from the player data, the game settings and the language manager
 * whenever it comes into view, and writes each change straight back. OnCreate wires the controls
 * once, and the refresh methods then set them without notifying, so that showing the panel does
 * not act like a tap of the player. The music and sound switches save and mute, and also feed a
 * shared count that can bring up the developer's buttons. The survey button pays its diamonds
 * once, opens the link and closes the panel.
 */
#include "game/progression/panels/UI_Info.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cards/CardManager.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/LocalizationManager.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveDataMgr.h"
#include "game/economy/GameManager.h"
#include "game/progression/MainMissionManager.h"
#include "game/progression/RewardHelper.h"
#include "game/progression/panels/UI_Redeem.h"
#include "game/progression/panels/UI_SelectPortrait.h"
#include "game/ui/TipManager.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/WarManager.h"

REGISTER_COMPONENT(UI_Info);

namespace {

constexpr int surveyDiamonds = 50;

} // namespace

void UI_Info::AddCopyInfo(Node& target, const std::string& text)
{
    Button& button = target.GetOrAdd<Button>();
    // The text is captured by value, so the caller's string may be gone by the time of the tap.
    button.onClick.Set(&button, [text] {
        Clipboard::SetText(text);
        TipManager::Instance().ShowNotification(Word("已添加到剪切板"));
    });
}

void UI_Info::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(QRCodePanel, goto_btn, close_btn, selectPortrait_btn, selectLanguage_btn, musicSwitch_btn, soundSwitch_btn);
    FIELDS(portrait_img, QRCode_img, qqGroupNum_txt, btnRedeem, pgVersion);
    FIELDS(developerButtons, skipEpoch_btn, skipLevel_btn, cheat_btn, clear_btn);
}

void UI_Info::OnCreate()
{
    // The position in this list doubles as the Language value in RefreshUI and SelectLanguage, so
    // the enum's members must run in order from 0 without gaps.
    std::vector<std::string> languages;
    for (const EnumMember& language : MembersOf(Language()))
        languages.emplace_back(language.description);
    selectLanguage_btn->SetOptions(std::move(languages));

    close_btn->onClick.Add(this, &UI_Info::OnCloseButtonDown);
    goto_btn->onClick.Add(this, &UI_Info::OnGotoButtonDown);
    musicSwitch_btn->onValueChanged.Add(this, &UI_Info::OnMusicSwitchButtonDown);
    soundSwitch_btn->onValueChanged.Add(this, &UI_Info::OnSoundSwitchButtonDown);
    selectLanguage_btn->onValueChanged.Add(this, &UI_Info::SelectLanguage);
    selectPortrait_btn->onClick.Add(this, [] { UIMgr::Open<UI_SelectPortrait>(); });
    btnRedeem->onClick.Add(this, [] { UIMgr::Open<UI_Redeem>(); });
    BindDeveloperButtons();
}

void UI_Info::BindDeveloperButtons()
{
    skipEpoch_btn->onClick.Add(this, [this] {
        MainMissionManager::Instance().EnterNewEpoch();
        OnCloseButtonDown();
    });
    skipLevel_btn->onClick.Add(this, [] {
        // Without the war panel there is no level to skip, and the tap does nothing.
        if (UIMgr::Instance().ContainUI("UI_War"))
            WarManager::Instance().NextLevel();
    });
    cheat_btn->onClick.Add(this, [] {
        GameManager::Instance().DoCheat(GameManager::CheatType::SixHourPower);
        CardManager::Instance().GainCard(std::string(CardManager::adFreeGiantId), false, "抽卡");
    });
    clear_btn->onClick.Add(this, [] {
        // Quitting follows at once, so that play does not go on from what was loaded before.
        SaveDataMgr::ClearSaveJsonDataRealTime(true);
        Application::Quit();
    });
}

void UI_Info::OnView()
{
    UIBase::OnView();
    RefreshPortrait();
    RefreshUI();
    RefreshAudio();
    pgVersion->SetText(fmt::format("v{}", Device::ApplicationVersion()));
    // Needs both a link to open and a survey not yet finished, so the button stays away on later
    // views once the diamonds are paid.
    goto_btn->SetActive(!GameSettings::Get().surveyUrl.empty() && !PlayerData::Get().finishSurvey);
    // The flag lives in Config and not in the panel, so buttons won by the gesture show again on
    // the next view.
    developerButtons->SetActive(Config::Get().openCheatButton);
}

void UI_Info::RefreshUI()
{
    const GameSettings& settings = GameSettings::Get();
    const Language language = LocalizationManager::Instance().CurrentLanguage().value();
    // With a notification this would run SelectLanguage and translate the game again on each
    // refresh.
    selectLanguage_btn->SetValueWithoutNotify(int(language));

    qqGroupNum_txt->SetActive(!settings.chatGroup.empty());
    qqGroupNum_txt->SetText(Word("Text.Labelled", Word("QQ群号"), settings.chatGroup));
    // English players get no picture. The panel follows the sprite that was found and not the
    // path, so a path that leads to no sprite hides it too.
    const bool showsPicture = language != Language::EN && !settings.chatGroupPicture.empty();
    const Sprite picture = showsPicture ? Sprite::Find(settings.chatGroupPicture) : Sprite();
    QRCodePanel->SetActive(bool(picture));
    QRCode_img->SetSprite(picture);
}

void UI_Info::RefreshPortrait()
{
    portrait_img->SetSprite(Sprite::Find(PlayerData::Get().portraitPath));
}

void UI_Info::RefreshAudio()
{
    // A notification here would save, and would count as a step of the gesture.
    musicSwitch_btn->SetOnWithoutNotify(PlayerData::Get().musicSwitch == 1);
    soundSwitch_btn->SetOnWithoutNotify(PlayerData::Get().soundSwitch == 1);
}

void UI_Info::SelectLanguage(int value)
{
    // A number that is no member of Language is ignored, and the current language stays.
    if (FindMember(Language(value)))
        LocalizationManager::Instance().TransLanguage(Language(value));
}

void UI_Info::OnMusicSwitchButtonDown(bool isOn)
{
    // The bool is stored as 1 or 0, which is what RefreshAudio compares with.
    PlayerData::Get().musicSwitch = isOn;
    GameManager::Save();
    SoundMgr::Instance().SetBgmMute(!isOn);
    CountGesture(true);
}

void UI_Info::OnSoundSwitchButtonDown(bool isOn)
{
    PlayerData::Get().soundSwitch = isOn;
    GameManager::Save();
    SoundMgr::Instance().SetSountMute(!isOn);
    CountGesture(false);
}

void UI_Info::CountGesture(bool isMusic)
{
    int& count = GameManager::Instance().cheatCount;
    // An even count waits for music and an odd one for sound. Music, sound, music gives 1, 2, 3;
    // music twice gives 1 and then 0. A wrong switch resets to 0 and does not count as a first
    // step, even if it is music.
    count = (count % 2 == 0) == isMusic ? count + 1 : 0;
    // The test for more than 0 keeps a developerGestureCount of 0 from matching a count that was
    // just reset.
    if (count > 0 && count == GameSettings::Get().developerGestureCount) {
        Config::Get().openCheatButton = true;
        developerButtons->SetActive(true);
    }
}

void UI_Info::OnGotoButtonDown()
{
    // A second tap would start a second flight while the first is still under way.
    goto_btn->SetInteractable(false);
    const PendingGrant grant([] {
        // The exchange raises the flag and returns its old value, so the diamonds are paid only
        // the first time, while the link opens either way.
        if (!std::exchange(PlayerData::Get().finishSurvey, true))
            RewardHelper::GainReward(GameRewardType::Diamond, std::to_string(surveyDiamonds));
        Links::Open(GameSettings::Get().surveyUrl);
    });
    // Closing hangs on the grant instead of following the tap, and is registered before Fly
    // receives the grant.
    grant.Then(this, [this] { OnCloseButtonDown(); });
    RewardHelper::Fly(GameRewardType::Diamond, goto_btn->GetNode().Position(), grant);
}
