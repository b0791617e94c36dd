/*
 * Fills the main screen's counters, epoch display, clue line and portrait from PlayerData and
 * GameManager. OnCreate binds the buttons and locks and subscribes to changes of power, diamonds
 * and budget; OnView then writes everything once. After that the callbacks keep the numbers
 * current, while Update looks after the tutorial, the red points and the button states on every
 * frame.
 */
#include "game/economy/panels/UI_Main.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuideManager.h"
#include "game/progression/ClueManager.h"
#include "game/progression/MainMissionUtils.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"
#include "game/ui/effects/UI_2DEffect.h"

REGISTER_COMPONENT(UI_Main);

namespace {

constexpr float tallScreenRatio = 2.1f;

// Past the end of the table it shows the last epoch.
void ShowEpoch(int epoch, Text& name, Image& emblem)
{
    // Epochs count from 1, rows and pictures from 0. With eight rows, epoch 3 shows row 2, and
    // epoch 9 is held at row 7.
    const std::vector<EachEpochConfig>& epochs = ConfigManager::Instance().epochConfig;
    const int row = std::min(epoch, int(epochs.size())) - 1;
    name.SetText(Word(epochs.at(row).name));
    emblem.SetSprite(fmt::format("Sprites/Main/epoch/{}", row));
}

} // namespace

void UI_Main::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(Header, Container, BottomBar, tallScreenInset, Mask_img);
    FIELDS(powerNum, PowerPer, budget_txt, diamond_txt, tvDoubleBenefit, clue_txt, clueFrame);
    FIELDS(curEpoch_txt, nextEpoch_txt, totalProgress_txt, totalProgress_slider);
    FIELDS(backdrop, curEpoch_img, nextEpoch_img, headicon_img);
    FIELDS(Bar_Develop, Bar_Research, Bar_War, Bar_Military, Bar_World, giant_btn, RedPoint_World, Red_Search);
    FIELDS(btnUpgradeMode, curEpoch_btn, nextEpoch_btn, headicon_btn, clue_btn, doubleOfflineReward_btn);
    FIELDS(dailyMission_btn, btnMedicine, btnDoubleBenefit, meal_btn, signin_btn);
    FIELDS(revolutionEffect, drawcardEffect, doubleBenefitEffect);
}

void UI_Main::OnCreate()
{
    BindButtons();
    BindLocks();
    onBarButtonDown(Bar_Develop);

    GameManager& game = GameManager::Instance();
    game.OnPowerChangeCb.Add(this, &UI_Main::OnPowerChange);
    game.OnDiamondChangeCb.Add(this, [this](int balance) { diamond_txt->SetText(std::to_string(balance)); });
    game.OnBudgetChangeCb.Add(this, [this](int balance, bool gained) {
        const std::string amount = std::to_string(balance);
        // The old text has to be compared before it is overwritten. The counter bounces only for a
        // gain that changes the number shown.
        if (gained && amount != budget_txt->GetText())
            TextEffectExtensions::DoBigger(budget_txt);
        budget_txt->SetText(amount);
    });
}

void UI_Main::OnStart()
{
    FitIphoneX();
    GuideManager::Instance().ShowGuide();
}

void UI_Main::FitIphoneX()
{
    const UIMgr& panels = UIMgr::Instance();
    if (panels.canvasHeight() / panels.canvasWidth() <= tallScreenRatio)
        return;
    for (const Ref<Node>& part : {Header, Container})
        part->SetOffsets(part->OffsetMin(), part->OffsetMax() - Vec2(0, tallScreenInset));
}

void UI_Main::OnView()
{
    UIBase::OnView();
    PlayerData& player = PlayerData::Get();
    // Written before the zero gain below, so that a report of the same balance finds the same text
    // and does not make the counter bounce.
    budget_txt->SetText(std::to_string(player.budget));
    player.GainBudget(0, "normal");
    player.GainDiaond(0, "游戏启动");
    ClueManager::Instance().InitClueState();
    RefreshUI();
    RefreshPortrait();
    OnPowerChange();
    RefreshButtonState();
}

void UI_Main::RefreshUI()
{
    RefreshPowerPer();
    RefreshTotalProgress();
    RefreshUpgradeMode();
    ClueManager::Instance().ShowClue();
}

void UI_Main::Update()
{
    // The tutorial may step in only while no other panel lies on top and no unlock is being
    // played.
    if (UIMgr::Instance().TopUI == this && !inUnlockItemAnima)
        GuideManager::Instance().ShowGuide();
    RefreshRedPoint();
    RefreshButtonState();
    ShakeDoubleBenefit();
}

// Does more than the power text: it also renews the diamonds, the tutorial condition, the double
// income countdown and the research red point. The argument is ignored and the values are read
// from their owners, which is why OnView can call it without one.
void UI_Main::OnPowerChange(const std::string&)
{
    const GameManager& game = GameManager::Instance();
    const PlayerData& player = PlayerData::Get();
    RefreshPowerPer();
    diamond_txt->SetText(std::to_string(player.diamond));

    // Holds back while another panel is on top. The condition is tested again at the next power
    // change, so it is reported later if it still holds.
    if (UIMgr::Instance().TopUI == this && game.IsRevolutionEarned())
        GuideManager::Instance().ReachCondition(GuideCondition::ReachRevolutionCondition);

    const float rest = game.GetDoubleBenefitRestTime();
    tvDoubleBenefit->SetActive(rest > 0);
    tvDoubleBenefit->SetText(Utils::DurationString(rest));

    // The two page checks run only once the unlock count is above 2; before that the point stays
    // hidden whatever is affordable.
    Red_Search->SetActive(GuideData::Get().unlockCount > 2 && (CheckIntensifyPage() || CheckRevolutionPage()));
}

void UI_Main::RefreshPowerPer()
{
    const GameManager& game = GameManager::Instance();
    powerNum->SetText(Utils::GetNumberString(game.curPower));
    PowerPer->SetText(Word("x/秒", Utils::GetNumberString(game.powerPerSec)));
}

void UI_Main::RefreshEpochName()
{
    const int epoch = PlayerData::Get().epoch;
    ShowEpoch(epoch, *curEpoch_txt, *curEpoch_img);
    // An epoch without a landscape of its own keeps the backdrop already shown.
    if (const Sprite landscape = Sprite::Find(fmt::format("Sprites/Main/backdrop/{}", epoch)))
        backdrop->SetSprite(landscape);
}

void UI_Main::RefreshTotalProgress()
{
    RefreshEpochName();
    // In the last epoch this is held at the same row as the current one, so both sides show the
    // same name and emblem.
    ShowEpoch(PlayerData::Get().epoch + 1, *nextEpoch_txt, *nextEpoch_img);
    const float progress = MainMissionUtils::GetTotalProgress();
    // The cast cuts off the fraction: 0.999 reads 99%, so 100% does not appear before the progress
    // is full. The slider gets the uncut value.
    totalProgress_txt->SetText(fmt::format("{}%", int(progress * 100)));
    totalProgress_slider->SetValue(progress);
}

void UI_Main::RefreshUpgradeMode()
{
    btnUpgradeMode->GetNode().GetInChildren<Text>()->SetText(Word(DescriptionOf(PlayerData::Get().UpgradeMode)));
}

void UI_Main::RefreshPortrait()
{
    // If no picture is found at the saved path, the present portrait stays.
    if (const Sprite portrait = Sprite::Find(PlayerData::Get().portraitPath))
        headicon_img->SetSprite(portrait);
}

void UI_Main::SetClue(std::string_view clueStr)
{
    // The clue is passed as a key and translated here, so callers should not hand over finished
    // text.
    clue_txt->SetText(Word("当前目标") + Word("Main.Colon") + Word(clueStr));
}

void UI_Main::DisableClueButton()
{
    clue_txt->SetText(Word("Main.NoClue"));
}
