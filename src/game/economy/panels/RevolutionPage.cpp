/*
 * Shows what a revolution would bring or how far off it is, and runs the reel that accompanies
 * one. Outside a revolution, power changes redraw the page through InitView. GoRevolution sets
 * inAnim, which holds those redraws back, begins the revolution in GameManager and starts a
 * routine that spins the reel. Two grants carry the outcome: apply changes the game and lights the
 * reel, and complete finishes the revolution, clears inAnim and redraws the page.
 */
#include "game/economy/panels/RevolutionPage.h"

#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Intensify.h"
#include "game/economy/panels/UI_Main.h"
#include "game/economy/panels/UI_RevolutionChoosePanel.h"
#include "game/economy/panels/UI_RevolutionSuccess.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/UI_2DEffect.h"

REGISTER_COMPONENT(RevolutionPage);

namespace {

constexpr int pointsPerFactor = 10;
// A longer wait is not worth estimating, and the rate shows in its place.
constexpr double longestEstimate = 12 * 3600;

constexpr int ideaCount = 10, reelLength = 20;
// In seconds. The reel settles during the last part of its spin.
constexpr float spinTime = 5, settleTime = 2, pauseBeforeLight = 1.2777777f, pauseBeforeResult = 1;

} // namespace

void RevolutionPage::HideLight()
{
    // The page lives inside UI_Intensify; without that panel there is no light to put out.
    if (const Ref<UIBase> research = UIMgr::Find<UIBase>("UI_Intensify"))
        research->GetNode().GetInChildren<RevolutionPage>()->LightEffect->SetActive(false);
}

void RevolutionPage::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(infuriatingNum, multipleNum, PowerNeedDesc, PowerNeed, PowerTimeNeedDesc, PowerTimeNeed);
    FIELDS(RevolutionTime, tvJumpCount, BtnPractice, BtnJumpOver, imgThink, thinkContent, thingPath);
    FIELDS(MoneyIcon, VovudiIcon, MoneyTipsIcon, LightEffect, mask_img, Explanation, Cooldown);
}

void RevolutionPage::OnCreate()
{
    GameManager::Instance().OnPowerChangeCb.Add(this, &RevolutionPage::OnPowerChange);
    BtnPractice->onClick.Add(this, &RevolutionPage::OnRevolutionButtonDown);
    BtnJumpOver->onClick.Add(this, &RevolutionPage::JumpOver);
}

void RevolutionPage::OnEnable()
{
    ShowRandomThink();
    RefreshUI();
}

void RevolutionPage::OnPowerChange(const std::string&)
{
    // A redraw during the reel could enable the button that GoRevolution has just disabled.
    if (IsRunning() && !inAnim)
        InitView();
}

void RevolutionPage::RefreshUI()
{
    if (!IsRunning() || inAnim)
        return;
    SetupView();
    InitView();
}

void RevolutionPage::SetupView()
{
    const BigNumber bonus = PlayerData::Get().getRevolutionBonus();
    // A bonus below 2 shows as 0 points; 2 shows as 20 and 3.5 as 35.
    infuriatingNum->SetText(Utils::GetNumberString(bonus - 1 < 1 ? BigNumber(0) : bonus * pointsPerFactor));
    multipleNum->SetText(Utils::Times(Utils::FactorString(bonus)));
}

void RevolutionPage::InitView()
{
    const GameManager& game = GameManager::Instance();
    const bool isEarned = game.IsRevolutionEarned();
    ShowCooldown();
    MoneyIcon->SetActive(!isEarned);
    VovudiIcon->SetActive(isEarned);
    MoneyTipsIcon->SetActive(isEarned);
    if (isEarned)
        ShowGains();
    else
        ShowDistance();
    // The button needs both an earned revolution and a finished cooldown, unless openCheatButton
    // overrides the two.
    BtnPractice->SetInteractable((isEarned && !game.IsRevolutionCoolingDown()) || Config::Get().openCheatButton);
}

void RevolutionPage::ShowCooldown()
{
    const GameManager& game = GameManager::Instance();
    const bool isCooling = game.IsRevolutionCoolingDown();
    Cooldown->SetActive(isCooling);
    Explanation->SetActive(!isCooling);
    if (!isCooling)
        return;
    RevolutionTime->SetText(Word("冷却中") + "\n" + Utils::DurationString(PlayerData::Get().getTechnologyResetTime()));
    const int skipsLeft = game.RevolutionSkipsLeft();
    // With no skips left the button and its count both go, and the cooldown has to run out.
    BtnJumpOver->SetActive(skipsLeft > 0);
    tvJumpCount->SetActive(skipsLeft > 0);
    if (skipsLeft > 0) {
        tvJumpCount->SetText(Word("剩余x次", skipsLeft));
        const AdPlacement& skip = AdPlacements::skipRevolutionCooldown;
        Counter::AdButtonShow(skip.zumiPosition, skip.type);
    }
}

void RevolutionPage::ShowGains()
{
    const PlayerData& player = PlayerData::Get();
    const BigNumber factor = player.getCacheRevolutionBonus();
    PowerNeedDesc->SetText(Word("可获得"));
    // These are the points added on top of the present ones. With a bonus of 2 and a factor of 3,
    // (3 - 1) * 2 * 10 gives 40, which takes the 20 points shown to 60.
    PowerNeed->SetText(Utils::GetNumberString((factor - 1) * player.getRevolutionBonus() * pointsPerFactor));
    PowerTimeNeedDesc->SetText(Word("产出将"));
    PowerTimeNeed->SetText(Word("翻x倍", Utils::FactorString(factor)));
}

void RevolutionPage::ShowDistance()
{
    const GameManager& game = GameManager::Instance();
    const BigNumber missing = PlayerData::Get().getNextRevolutionPower() - game.totalPower;
    PowerNeedDesc->SetText(Word("还需积攒"));
    PowerNeed->SetText(Utils::GetNumberString(missing));
    // The limit is 43200 seconds of output: at 100 per second, up to 4320000 missing still gets a
    // time. Multiplying here also means that a rate of zero with power still missing takes this
    // branch and never reaches the division below.
    if (missing > game.powerPerSec * longestEstimate) {
        PowerTimeNeedDesc->SetText(Word("当前速度") + ":");
        PowerTimeNeed->SetText(Utils::GetNumberString(game.powerPerSec) + "/" + Word("秒"));
    } else {
        PowerTimeNeedDesc->SetText(Word("剩余时间") + ":");
        PowerTimeNeed->SetText(Word("约") + Utils::DurationString((missing / game.powerPerSec).ToDouble()));
    }
}

void RevolutionPage::OnRevolutionButtonDown()
{
    if (!PlayerData::Get().enableRevolution) {
        Utils::ShowPopups(Word("变革限制"), 2, false);
        return;
    }
    Counter::OnButtonEvent("变革点击", 0, 0);
    UIMgr::Open<UI_RevolutionChoosePanel>();
}

void RevolutionPage::JumpOver()
{
    // The page may be gone when the ad ends. The skip goes to GameManager either way, and the page
    // is redrawn only if it still exists.
    ADHelper::Request(AdPlacements::skipRevolutionCooldown, BtnJumpOver, [page = Ref(this)](bool earned) {
        if (!earned)
            return;
        GameManager::Instance().SkipRevolutionCooldown();
        if (page)
            page->InitView();
    });
}

void RevolutionPage::GoRevolution(bool isSuper)
{
    // A second call during a revolution ends here; the flag is cleared only once complete has been
    // paid.
    if (std::exchange(inAnim, true))
        return;
    mask_img->SetActive(true);
    UI_Main& main = *UIMgr::Find<UI_Main>();
    Node& effect = main.revolutionEffect->GetNode();
    effect.SetParent(&UIMgr::Instance().UIRoot());
    effect.SetAsLastSibling();
    main.revolutionEffect->Play();

    // The revolution begins before the main panel is refreshed, so the progress drawn is the one
    // that follows it.
    GameManager::Instance().BeginRevolution();
    main.RefreshTotalProgress();
    BtnPractice->SetInteractable(false);
    OnRevolutionFinish(isSuper);
}

void RevolutionPage::OnRevolutionFinish(bool isSuper)
{
    // The change to the game belongs to the grant and not to the page, so it needs nothing from
    // the reel but the captured isSuper.
    const PendingGrant apply([isSuper] { GameManager::Instance().ApplyRevolution(isSuper); });
    apply.Then(this, [this] { StopReel(); });
    const PendingGrant complete([apply] {
        // Completing must never come before applying, so complete pays apply first. On the usual
        // path PlayRevolution has paid it already, so this relies on a second Pay having no
        // effect.
        apply.Pay();
        GameManager::Instance().CompleteRevolution();
    });
    complete.Then(this, [this] {
        // RefreshUI returns at once while inAnim is set, so the flag has to be cleared first.
        inAnim = false;
        RefreshUI();
    });
    // It blocks the screen, and has no way out of its own should the reel be cut short.
    const Ref<UI_RevolutionSuccess> success = UIMgr::Open<UI_RevolutionSuccess>();
    complete.Then(success.Get(), [success] {
        if (success->IsActive())
            success->Close(true);
    });

    FillReel();
    StartRoutine(PlayRevolution(isSuper, apply, complete));
}

// The grants are taken by value because the routine outlives the call that starts it; references
// to the caller's locals would dangle after the first wait.
Routine RevolutionPage::PlayRevolution(bool isSuper, PendingGrant apply, PendingGrant complete)
{
    co_await SpinReel();
    co_await Seconds(pauseBeforeLight);
    // Paying also runs StopReel, which stops the effect and lights the last picture. The result
    // follows a second later.
    apply.Pay();
    co_await Seconds(pauseBeforeResult);
    ShowResult(isSuper, complete);
}

void RevolutionPage::ShowResult(bool isSuper, const PendingGrant& complete)
{
    SoundMgr::Instance().PlaySound("slot_cheer");
    UIMgr::Find<UI_Intensify>()->CheckPoint();
    GameManager& game = GameManager::Instance();
    // The complete grant is passed on to the success panel and is not paid here.
    if (const Ref<UI_RevolutionSuccess> success = UIMgr::Find<UI_RevolutionSuccess>())
        success->ShowInfo(Utils::Times(Utils::FactorString(game.RevolutionBonus)),
                          Utils::GetNumberString(game.RevolutionBonus * pointsPerFactor), complete);
    if (isSuper)
        game.ShowAwardEffect(BtnPractice->GetNode().Position(), UIMgr::Find<UI_Main>()->giant_btn->GetNode().Position(),
                             UIMgr::Instance().UIRoot(), "Prefabs/UI/UI_GiantPoint", -1, 10, {}, 0.5f, true);
}

void RevolutionPage::ShowRandomThink()
{
    LightEffect->SetActive(false);
    thinkContent->SetAnchoredPosition({0, 0});
    // It draws until the number differs from the last one, so the same idea never shows twice
    // running. This needs at least two ideas, or the loop would not end.
    for (const int previous = lastThink; lastThink == previous;)
        lastThink = Random::Range(0, ideaCount);
    SetReelPicture(0, std::to_string(lastThink));
}

void RevolutionPage::FillReel()
{
    thinkContent->SetAnchoredPosition({0, 0});
    // Clones from an earlier spin are kept, so only the first one has to fill the reel up to 20.
    while (thinkContent->ChildCount() < reelLength)
        imgThink->GetNode().Clone(thinkContent.Get());
    // Picture 0 keeps the idea already on screen, so the spin starts without a jump. The last
    // place is for the light, which stays dark until StopReel.
    for (int i = 1; i < reelLength - 1; ++i)
        SetReelPicture(i, std::to_string(Random::Range(0, ideaCount)));
    SetReelPicture(reelLength - 1, "Light_Dark");
}

Routine RevolutionPage::SpinReel()
{
    LightEffect->SetActive(false);
    // Moving by 19 heights brings the twentieth picture into view: a height of 100 gives 1900.
    const float target = (reelLength - 1) * imgThink->GetNode().Size().y;
    float remaining = spinTime;

    SoundMgr::Instance().PlaySound("slot_loop", 1, true);
    // The reel moves evenly from 5 seconds left down to 2. By then it has covered about 1.5 * 3 /
    // 5, or 0.9, of the way: 1710 of 1900.
    while ((remaining -= Time::Delta()) > settleTime) {
        thinkContent->SetAnchoredPosition({0, 1.5f * target * (spinTime - remaining) / spinTime});
        co_await NextFrame();
    }
    SoundMgr::Instance().PlaySound("slot_end");
    for (; remaining > 0; remaining -= Time::Delta()) {
        const float position = thinkContent->AnchoredPosition().y;
        // Each frame covers a share of the distance still left, so the reel slows as it nears the
        // end. The cap at 1 keeps a long frame from overshooting.
        thinkContent->SetAnchoredPosition({0, std::lerp(position, target, std::min(1.0f, 2 * Time::Delta()))});
        co_await NextFrame();
    }
    // The easing only approaches the target, so the last small gap is closed here.
    thinkContent->SetAnchoredPosition({0, target});
}

// It hangs on the apply grant, so it also runs when complete is what pays apply. The main panel
// may be gone by then, hence the check.
void RevolutionPage::StopReel()
{
    mask_img->SetActive(false);
    if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
        main->revolutionEffect->Stop();
    SoundMgr::Instance().PlaySound("LevelUp");
    LightEffect->SetActive(true);
    SetReelPicture(reelLength - 1, "Light");
}

void RevolutionPage::SetReelPicture(int index, std::string_view picture)
{
    // The index has to be below the child count: place 0 is used even before FillReel, the others
    // only after it.
    thinkContent->Child(index).Get<Image>()->SetSprite(thingPath + std::string(picture));
}
