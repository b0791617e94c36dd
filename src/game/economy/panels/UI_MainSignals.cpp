// What the main screen's buttons tell the player: that they are locked, or that something is waiting behind them.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUtils.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/TimerManager.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/guide/GuideManager.h"
#include "game/military/MilitaryManager.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/MainMissionUtils.h"
#include "game/progression/MealHelper.h"
#include "game/progression/SigninHelper.h"
#include "game/ui/effects/EffectExtension.h"
#include "game/ui/effects/UI_2DEffect.h"
#include "game/warmap/WarUtils.h"

namespace {

constexpr float lockHintSeconds = 2;
// A full round lasts 3.75 + 3 = 6.75 seconds, so the next shake starts no sooner than that after
// the last one began.
constexpr float shakeSeconds = 3.75f, shakePauseSeconds = 3;

void SetRedPoint(const Ref<Button>& button, bool shown)
{
    button->GetNode().Find("RedPoint_img")->SetActive(shown);
}

// Whatever its name suggests, this node is the lock: SetOpen shows it while the button is closed.
// The button must have such a child, as the result is not checked.
Node& LockOf(const Ref<Button>& button)
{
    return *button->GetNode().Find("Unlock_img");
}

void SetOpen(const Ref<Button>& button, bool open)
{
    button->SetEnabled(open);
    LockOf(button).SetActive(!open);
}

// The lock is a button of its own, which answers presses while the one beneath is disabled. The
// hint is passed as a function, so its text is put together at each press and not when the lock is
// bound.
void ExplainLock(const Ref<Button>& button, std::function<std::string()> hint)
{
    const Ref<Button> lock = LockOf(button).Get<Button>();
    lock->onClick.Add(lock.Get(), [lock, hint = std::move(hint)] {
        CustomExtension::ShowScaleEffect(lock);
        Utils::ShowPopups(hint(), lockHintSeconds, false);
    });
}

} // namespace

void UI_Main::BindLocks()
{
    const auto needsIndustries = [](int count, const char* feature) {
        // The inner function outlives this call, so it holds copies of the count and the feature's
        // name. The count is thus the one configured when the locks were bound.
        return [count, feature] { return Word("解锁x个项目开启y", count, Word(feature)); };
    };
    const Config& config = Config::Get();
    ExplainLock(Bar_Research, needsIndustries(config.unlockResearchCondition, "科研"));
    ExplainLock(Bar_War, needsIndustries(config.unlockWarCondition, "战争"));
    ExplainLock(giant_btn, needsIndustries(config.unlockGiantCondition, "伟兔"));
    ExplainLock(Bar_Military, [] { return Word("完成一场战斗开启军事"); });
    ExplainLock(Bar_World, [] { return Word("通过第一关开启"); });
}

// Works out afresh which buttons are open or shown, from the count of unlocked industries, the war
// level and the guide conditions reached. The bar's buttons stay visible under a lock, while the
// optional ones disappear altogether.
void UI_Main::RefreshButtonState()
{
    const Config& config = Config::Get();
    // With everything unlocked the buttons stay as they are, and the meal button is not refreshed
    // from here either.
    if (config.unlockAll)
        return;
    const int industries = GuideData::Get().unlockCount, warLevel = WarData::Get().curWarLevel;

    SetOpen(Bar_Research, industries >= config.unlockResearchCondition);
    SetOpen(Bar_War, industries >= config.unlockWarCondition);
    // A finished battle is looked up among the guide conditions, which are saved, so the button
    // stays open in later sessions.
    SetOpen(Bar_Military, GuideManager::HasReached(GuideCondition::FirstFinishBattle));
    SetOpen(Bar_World, warLevel >= config.unlockWorldCondition);
    SetOpen(giant_btn, industries >= config.unlockGiantCondition);

    btnDoubleBenefit->SetActive(industries >= config.unlockDoubleBenefitCondition);
    dailyMission_btn->SetActive(industries >= config.unlockDMCondition);
    // The button also goes away for good once signinDay has reached dayCount.
    signin_btn->SetActive(warLevel >= config.unlockSigninCondition &&
                          SigninData::Get().signinDay < SigninData::dayCount);
    RefreshMealButton();
}

void UI_Main::RefreshMealButton()
{
    const MealData& meals = MealData::Get();
    const bool isOpen = WarData::Get().curWarLevel >= Config::Get().unlockMealCondition;
    // Below the required war level the meal counts as Null, which fails both tests that follow. A
    // meal already eaten fails too: at breakfast time with finishBreakfast set, the button is
    // hidden although the meal is still on.
    const MealType meal = isOpen ? MealHelper::GetMealType() : MealType::Null;
    const bool isServed =
        (meal == MealType::Breakfast && !meals.finishBreakfast) || (meal == MealType::Dinner && !meals.finishDinner);
    meal_btn->SetActive(isServed);
    // A served meal is either breakfast or dinner, so what is not breakfast can be named dinner
    // here.
    if (isServed)
        meal_btn->GetNode().GetInChildren<Text>()->SetText(Word(meal == MealType::Breakfast ? "早饭" : "晚饭"));
}

// A locked button should not call for attention, so the points for war, military and giants repeat
// the unlock tests of RefreshButtonState. Change a condition in both places.
void UI_Main::RefreshRedPoint()
{
    const GameManager& game = GameManager::Instance();
    const Config& config = Config::Get();
    const CardData& cards = CardData::Get();
    const int industries = GuideData::Get().unlockCount;

    const bool isEpochComplete = MainMissionUtils::IsAllComplete();
    SetRedPoint(curEpoch_btn, isEpochComplete);
    SetRedPoint(nextEpoch_btn, isEpochComplete);
    SetRedPoint(dailyMission_btn, DailyMissionManager::Instance().HaveUnClaimAward());
    SetRedPoint(signin_btn, SigninHelper::CanSignin());
    // No time left means that no double benefit is running, so a new one can be started.
    SetRedPoint(btnDoubleBenefit, game.GetDoubleBenefitRestTime() <= 0);

    SetRedPoint(Bar_War,
                industries >= config.unlockWarCondition && (!WarData::Get().isCompletedInit || WarUtils::CanHarvest()));
    SetRedPoint(Bar_Military, GuideManager::HasReached(GuideCondition::FirstFinishBattle) &&
                                  MilitaryManager::Instance().HaveCanUpgrade());
    SetRedPoint(giant_btn, industries >= config.unlockGiantCondition &&
                               (cards.unlockNewGiant || cards.unlockNewGroup || CardUtils::CanDraw()));
    // The world's point is a node of its own and is not looked up under the button. It shows while
    // a miracle waits to be activated or the boss activity is open.
    RedPoint_World->SetActive(!PlayerData::Get().unlockEquipDic.empty() || game.bossActivityOpen);
}

void UI_Main::ShakeDoubleBenefit()
{
    // The effect is the button's icon in motion, and takes its place.
    doubleBenefitEffect->GetNode().Parent()->Get<Image>()->SetEnabled(!doubleBenefitEffect->isPlaying);
    // The flag stays set through the shake and the pause after it, so calls in between only update
    // the icon. A benefit that starts during a shake does not cut it short, but prevents the next
    // one.
    if (doubleBenefitShake || GameManager::Instance().GetDoubleBenefitRestTime() > 0)
        return;
    doubleBenefitShake = true;
    doubleBenefitEffect->Play();
    const auto pause = [this] {
        doubleBenefitEffect->Stop();
        TimerManager::Instance().ApplyTimer(
            this, shakePauseSeconds, [this] { doubleBenefitShake = false; }, true);
    };
    TimerManager::Instance().ApplyTimer(this, shakeSeconds, pause, true);
}

// Looks no further than the first research not yet bought, in the table's order. If that one costs
// 800 and the player has 500, the answer is false even if a later one costs 100. With everything
// bought it is false as well.
bool UI_Main::CheckIntensifyPage()
{
    for (const auto& [id, research] : ConfigManager::Instance().Intensifies)
        if (!research.IsBought())
            return GameManager::Instance().curPower >= research.getIntensifyCost();
    return false;
}

bool UI_Main::CheckRevolutionPage()
{
    const GameManager& game = GameManager::Instance();
    return !game.IsRevolutionCoolingDown() && game.IsRevolutionEarned();
}
