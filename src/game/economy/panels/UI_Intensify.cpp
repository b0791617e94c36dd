/*
 * Runs the research view: it switches between three pages, lists research that can be bought, and
 * buys the listed rows in one go. SwitchTab shows one page and then brings prices and red points
 * up to date. Power changes lead to the same two refreshes while the view is visible.
 * InitIntensify builds the list, and it also ends a one-click run, because it clears inAnim.
 */
#include "game/economy/panels/UI_Intensify.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Counter.h"
#include "game/core/PendingGrant.h"
#include "game/data/ConfigManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/IntensifyItem.h"
#include "game/economy/panels/RevolutionPage.h"
#include "game/economy/panels/UI_History.h"
#include "game/economy/panels/UI_Main.h"

REGISTER_COMPONENT(UI_Intensify);

namespace {

constexpr int listedRows = 10;

} // namespace

void UI_Intensify::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(IntensifyPrefab, IntensifyPanel, RevolutionPanel, IndustryPanel, IntensifyContent, noneHolder);
    FIELDS(BarIntensify, BarRevolution, BarIndustry, BtnEnhancement, intensifyCloseTime);
    FIELDS(RedPoint_Intensify, RedPoint_Revolution, RedPoint_Industry);
}

void UI_Intensify::OnCreate()
{
    InitIntensify();
    BarIntensify->onClick.Add(this, &UI_Intensify::OnIntensifyButtonDown);
    BarRevolution->onClick.Add(this, &UI_Intensify::OnRevolutionButtonDown);
    BarIndustry->onClick.Add(this, &UI_Intensify::OnIndustryButtonDown);
    BtnEnhancement->onClick.Add(this, &UI_Intensify::OneClickEnhancement);
    GameManager::Instance().OnPowerChangeCb.Add(this, &UI_Intensify::OnPowerChange);
}

void UI_Intensify::OnView()
{
    UIBase::OnView();
    SwitchTab(IntensifyTab::Intensify);
}

void UI_Intensify::RefreshUI()
{
    // Redraws the rows that are there; which research is listed changes only in InitIntensify.
    for (const Ref<IntensifyItem>& row : Rows())
        row->SetupIntensify(row->Research());
    RevolutionPanel->Get<RevolutionPage>()->RefreshUI();
    IndustryPanel->Get<UI_History>()->RefreshUI();
}

void UI_Intensify::SwitchTab(IntensifyTab tab)
{
    const auto follow = [tab](IntensifyTab own, Node& page, Button& bar) {
        page.SetActive(tab == own);
        bar.SetInteractable(tab != own);
    };
    follow(IntensifyTab::Intensify, *IntensifyPanel, *BarIntensify);
    follow(IntensifyTab::Revolution, *RevolutionPanel, *BarRevolution);
    follow(IntensifyTab::Industry, *IndustryPanel, *BarIndustry);
    // This has to follow the activation above, because UI_History draws nothing while it is
    // inactive.
    if (tab == IntensifyTab::Industry)
        IndustryPanel->Get<UI_History>()->OnView();
    RefreshPrices();
    CheckPoint();
}

void UI_Intensify::OnRevolutionButtonDown()
{
    SwitchTab(IntensifyTab::Revolution);
    Counter::sendPageShow("UI_Revolution");
    Counter::OnButtonEvent("革命", 0, 0);
}

void UI_Intensify::OnIndustryButtonDown()
{
    SwitchTab(IntensifyTab::Industry);
    Counter::OnButtonEvent("产业", 0, 0);
}

void UI_Intensify::CheckPoint()
{
    RedPoint_Intensify->SetActive(UI_Main::CheckIntensifyPage());
    RedPoint_Revolution->SetActive(UI_Main::CheckRevolutionPage());
}

void UI_Intensify::OnPowerChange(const std::string&)
{
    // Changes missed while hidden are made up for by OnView, whose SwitchTab refreshes prices and
    // red points.
    if (!GetNode().IsActiveInHierarchy())
        return;
    RefreshPrices();
    CheckPoint();
}

void UI_Intensify::RefreshPrices()
{
    bool anyAffordable = false;
    for (const Ref<IntensifyItem>& row : Rows()) {
        // Each row gets the current power before its canUpgrade is read. One affordable row is
        // enough for the one-click button; an empty list switches it off.
        row->OnPowerChange(GameManager::Instance().curPower);
        anyAffordable |= row->canUpgrade;
    }
    if (anyAffordable)
        NotifyClickAble();
    else
        BtnEnhancement->SetInteractable(false);
}

void UI_Intensify::NotifyClickAble()
{
    // During a one-click run the button stays off, even if a price refresh finds rows that are
    // still affordable.
    BtnEnhancement->SetInteractable(!inAnim);
}

std::vector<Ref<IntensifyItem>> UI_Intensify::Rows() const
{
    return IntensifyContent->GetAllInChildren<IntensifyItem>();
}

void UI_Intensify::InitIntensify()
{
    // Cleared before RefreshPrices below, as NotifyClickAble would otherwise keep the button off
    // after a run.
    inAnim = false;
    IntensifyContent->DestroyChildren();
    // The child count doubles as the counter of listed rows: with 14 researches not bought, the
    // first ten in the table's order get a row and the other four wait for a rebuild.
    for (const auto& [id, research] : ConfigManager::Instance().Intensifies)
        if (IntensifyContent->ChildCount() < listedRows && !research.IsBought())
            IntensifyPrefab.Instantiate<IntensifyItem>(IntensifyContent.Get()).SetupIntensify(research);
    noneHolder->SetActive(IntensifyContent->ChildCount() == 0);
    IntensifyContent->GetInParents<ScrollView>()->SetNormalizedPosition(Vertical, 1);
    RefreshPrices();
}

void UI_Intensify::OneClickEnhancement()
{
    // Sets the flag and tests its old value in one step, so a call during a run changes nothing.
    if (std::exchange(inAnim, true))
        return;
    BtnEnhancement->SetInteractable(false);
    StartRoutine(BuyListedRows());
}

// Buys row by row with a pause after each purchase; at the default 0.5 seconds, ten rows take
// about five. The first refused purchase ends the run, so cheaper rows further down are not tried.
Routine UI_Intensify::BuyListedRows()
{
    // It owes nothing but to lift the block and rebuild the list, also when the panel is hidden half-way.
    const PendingGrant ending(nullptr);
    ending.BlockInput().Then(this, [this] { InitIntensify(); });

    // The rows are collected once, before the first pause. Any of them can be gone by the time its
    // turn comes, so each is tested before it is used.
    for (const Ref<IntensifyItem>& row : Rows()) {
        // A row that was bought singly a moment ago is still sliding away.
        if (!row.IsAlive() || row->Research().IsBought())
            continue;
        if (!row->Upgrade(false))
            break;
        co_await Seconds(intensifyCloseTime);
    }
    ending.Pay();
}
