// Where the main screen's buttons lead. Views are opened by name, so that it does not depend on their classes.

#include "engine/ui/Button.h"
#include "game/core/Counter.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/guide/GuideManager.h"
#include "game/progression/MealHelper.h"
#include "game/progression/panels/UI_Meal.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

namespace {

using Views = std::initializer_list<std::string_view>;

void Hide(Views views)
{
    for (const std::string_view view : views)
        UIMgr::Instance().CloseUI(view, false);
}

void Dispose(Views views)
{
    for (const std::string_view view : views)
        UIMgr::Instance().DisposeUI(view);
}

void Report(std::string_view button)
{
    Counter::OnButtonEvent(button, 0, 0);
}

} // namespace

// The handlers are bound with the panel itself as their owner. Bar_Develop through Bar_World and
// giant_btn switch between whole views, and the remaining buttons open a panel or change something
// on the spot.
void UI_Main::BindButtons()
{
    Bar_Develop->onClick.Add(this, &UI_Main::OnDevelopButtonDown);
    Bar_Research->onClick.Add(this, &UI_Main::OnResearchButtonDown);
    Bar_War->onClick.Add(this, &UI_Main::OnWarButtonDown);
    Bar_Military->onClick.Add(this, &UI_Main::OnMilitaryButtonDown);
    Bar_World->onClick.Add(this, &UI_Main::OnWorldButtonDown);
    giant_btn->onClick.Add(this, &UI_Main::OnCardButtonDown);
    btnMedicine->onClick.Add(this, &UI_Main::OpenMedicine);
    btnUpgradeMode->onClick.Add(this, &UI_Main::OnUpgradeModeChanged);
    btnDoubleBenefit->onClick.Add(this, &UI_Main::OpenDoubleBenefit);
    // Both epoch buttons share a handler, so either of them leads to the main mission.
    curEpoch_btn->onClick.Add(this, &UI_Main::OnEpochButtonDown);
    nextEpoch_btn->onClick.Add(this, &UI_Main::OnEpochButtonDown);
    dailyMission_btn->onClick.Add(this, &UI_Main::OnDailyMisisonButtonDown);
    meal_btn->onClick.Add(this, &UI_Main::OnMealButtonDown);
    signin_btn->onClick.Add(this, &UI_Main::OnSigninButtonDown);
    headicon_btn->onClick.Add(this, &UI_Main::OnHeadiconButtonDown);
    clue_btn->onClick.Add(this, &UI_Main::OnClueButtonDown);
    doubleOfflineReward_btn->onClick.Add(this, &UI_Main::OnDoubleOfflineRewardButtonDown);
}

// Keeps one button of the bar pressed: the new one stops taking presses, and the one before it
// takes them again. Were both the same button, this order would still leave it pressed.
void UI_Main::onBarButtonDown(Ref<Button> button)
{
    // The first call finds no earlier button, so it frees nothing and plays no effect.
    if (_lastPressBarbutton) {
        _lastPressBarbutton->SetInteractable(true);
        CustomExtension::ShowScaleEffect(button);
    }
    button->SetInteractable(false);
    _lastPressBarbutton = button;
}

// The bar is a single node that travels from view to view. A view that is about to be disposed of
// must have given it up first, which is why the handlers below move the bar before they call
// Dispose.
void UI_Main::ResetBottomBar(Node& parent)
{
    BottomBar->SetParent(&parent);
    if (&parent == &GetNode())
        Mask_img->SetAsLastSibling();
}

// On failure the bar stays where it was. The callers then return before they hide a view, change
// the pressed button or report the press.
bool UI_Main::OpenOverRoot(const std::string& view)
{
    const Ref<UIBase> panel = UIMgr::Open<UIBase>(view);
    if (!panel)
        return false;
    ResetBottomBar(panel->GetNode());
    return true;
}

// Here and in OnResearchButtonDown the bar goes back to the main screen instead of into the opened
// view, and the button is marked first, whether or not the view opens.
void UI_Main::OnDevelopButtonDown()
{
    onBarButtonDown(Bar_Develop);
    UIMgr::Instance().OpenUI<UIBase>("UI_Object", false);
    ResetBottomBar(GetNode());
    Hide({"UI_Intensify", "UI_Military", "UI_War", "UI_World"});
    Dispose({"UI_Giant"});
    // A guide may open at once, so the views are settled before it is asked for.
    GuideManager::Instance().ShowGuide();
    Report("发展");
}

void UI_Main::OnResearchButtonDown()
{
    onBarButtonDown(Bar_Research);
    UIMgr::Instance().OpenUI<UIBase>("UI_Intensify", false);
    ResetBottomBar(GetNode());
    Hide({"UI_Object", "UI_War", "UI_Military", "UI_World"});
    Dispose({"UI_Giant"});
    Report("科研");
}

void UI_Main::OnWarButtonDown()
{
    if (!OpenOverRoot("UI_War"))
        return;
    Dispose({"UI_Giant"});
    onBarButtonDown(Bar_War);
    Report("战争");
}

void UI_Main::OnMilitaryButtonDown()
{
    if (!OpenOverRoot("UI_Military"))
        return;
    Hide({"UI_War", "UI_Intensify", "UI_World", "UI_Object"});
    Dispose({"UI_Giant"});
    onBarButtonDown(Bar_Military);
    Report("军事");
}

void UI_Main::OnWorldButtonDown()
{
    if (!OpenOverRoot("UI_World"))
        return;
    Hide({"UI_Intensify", "UI_War", "UI_Military", "UI_Object"});
    Dispose({"UI_Giant"});
    onBarButtonDown(Bar_World);
    Report("世界");
}

// giant_btn takes part in the same pressed state as the bar's own buttons. If the bar was inside
// one of the views disposed of here, OpenOverRoot has already moved it into UI_Giant.
void UI_Main::OnCardButtonDown()
{
    if (!OpenOverRoot("UI_Giant"))
        return;
    Hide({"UI_War", "UI_Object"});
    Dispose({"UI_Military", "UI_World", "UI_Intensify"});
    onBarButtonDown(giant_btn);
    Report("伟兔");
}

void UI_Main::OpenMedicine()
{
    UIMgr::Open<UIBase>("UI_Medicine");
}

void UI_Main::OpenDoubleBenefit()
{
    UIMgr::Open<UIBase>("UI_DoubleBenefit");
    Report("双倍收益");
}

void UI_Main::OnDoubleOfflineRewardButtonDown()
{
    UIMgr::Open<UIBase>("UI_DoubleOfflineReward");
    Report("双倍离线奖励");
}

void UI_Main::OnUpgradeModeChanged()
{
    UpgradeMode& mode = PlayerData::Get().UpgradeMode;
    // Steps to the next mode and wraps after the last: with three modes, 1 gives (1 + 1) % 3 = 2,
    // and 2 gives 3 % 3 = 0. It relies on the modes being numbered from 0 without gaps. `mode` is
    // a reference, so the player's data changes directly.
    mode = UpgradeMode((int(mode) + 1) % int(MembersOf(mode).size()));
    RefreshUpgradeMode();
    // If the list does not exist yet there is nothing to refresh, since UI_Object fills its rows
    // when it is created.
    if (const Ref<UIBase> list = UIMgr::Find<UIBase>("UI_Object"))
        list->RefreshUI();
    Report("切换升级模式");
}

void UI_Main::OnEpochButtonDown()
{
    UIMgr::Open<UIBase>("UI_MainMission");
    Report("主线任务");
}

void UI_Main::OnDailyMisisonButtonDown()
{
    UIMgr::Open<UIBase>("UI_DailyMission");
    Report("每日任务");
}

void UI_Main::OnMealButtonDown()
{
    // The meal is worked out again at the press, because the button may still be showing from an
    // earlier refresh. If no meal is on by now, nothing opens.
    if (const MealType meal = MealHelper::GetMealType(); meal != MealType::Null)
        UIMgr::Open<UI_Meal>()->Refresh(meal);
}

void UI_Main::OnSigninButtonDown()
{
    UIMgr::Open<UIBase>("UI_Signin");
}

void UI_Main::OnHeadiconButtonDown()
{
    // The exchange sets the flag and yields its old value, so the game is saved at the first press
    // that counts and not at later ones. Up to war level 1 the left side fails first, and the flag
    // stays unset.
    if (WarData::Get().curWarLevel > 1 && !std::exchange(PlayerData::Get().finishClickHeadiconBtn, true))
        GameManager::Save();
    UIMgr::Open<UIBase>("UI_Info");
}

void UI_Main::OnClueButtonDown()
{
    // One button both shows and hides the frame, and either press is reported.
    clueFrame->SetActive(!clueFrame->IsActive());
    Report("线索");
}
