/*
 * Leads the player from the main screen through the research view to the revolution, one copied
 * button at a time. OnStart or Begin picks the first step from what is on screen; after that a
 * press on the copy is passed to the real control's handler and the next copy is brought up. No
 * step keeps the view for the next one: it is looked up afresh, and the guide is abandoned when a
 * copy has nothing to be made from.
 */
#include "game/guide/UI_Guide9.h"

#include "engine/ui/Button.h"
#include "game/core/Counter.h"
#include "game/economy/panels/RevolutionPage.h"
#include "game/economy/panels/UI_Intensify.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Guide9);

void UI_Guide9::OnCreate()
{
    GuidePanel::OnCreate();
    Counter::ShowGuide(13, "变革引导");
}

// The view can exist while hidden. It then counts as absent, so the guide starts from the main
// screen's button.
Ref<UI_Intensify> UI_Guide9::ShownResearch()
{
    const Ref<UI_Intensify> research = UIMgr::Find<UI_Intensify>();
    return research && research->GetNode().IsActiveInHierarchy() ? research : nullptr;
}

void UI_Guide9::OnStart()
{
    if (const Ref<UI_Intensify> research = ShownResearch())
        ContinueIn(*research);
    else
        StartRoutine(Begin());
}

Routine UI_Guide9::Begin()
{
    co_await Seconds(0.1);
    // Looked up again because the view may have opened during the wait, and the main screen's
    // button would then be the wrong place to point.
    if (const Ref<UI_Intensify> research = ShownResearch())
        ContinueIn(*research);
    else
        ShowResearchButton();
}

void UI_Guide9::ContinueIn(const UI_Intensify& research)
{
    // On the research page and on the history page alike, the way on is the revolution tab.
    if (research.RevolutionPanel->IsActive())
        ShowBeginButton();
    else
        ShowRevolutionTab();
}

void UI_Guide9::ShowResearchButton()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main)
        return Abandon("the main screen is missing");
    research_btn = Copy(main->Bar_Research->GetNode());
    research_btn->SetSize({100, 100});
    OnPress(
        *research_btn, [this] { OnResearchPress(); }, false);
    PointAt(*research_btn);
    Say("Guide9-1", {150, 400}, HintStyle::FlyIn);
}

void UI_Guide9::OnResearchPress()
{
    PassOn(research_btn, [] { UIMgr::Find<UI_Main>()->OnResearchButtonDown(); });
    StartRoutine(PointAtRevolutionTab());
}

Routine UI_Guide9::PointAtRevolutionTab()
{
    // The view lays out its tabs when it next draws.
    co_await NextFrame();
    ShowRevolutionTab();
}

void UI_Guide9::ShowRevolutionTab()
{
    const Ref<UI_Intensify> research = ShownResearch();
    if (!research)
        return Abandon("the research view is not shown");
    revolution_btn = Copy(research->BarRevolution->GetNode());
    OnPress(
        *revolution_btn, [this] { OnRevolutionTabPress(); }, false);
    PointAt(*revolution_btn);
}

void UI_Guide9::OnRevolutionTabPress()
{
    const Ref<UI_Intensify> research = ShownResearch();
    if (!research)
        return Abandon("the research view is not shown");
    // The first lambda borrows the local research, so it has to run before this method returns.
    // The second holds only this and finds the view for itself.
    PassOn(
        revolution_btn, [&research] { research->OnRevolutionButtonDown(); }, 0.4f, [this] { ShowBeginButton(); });
}

void UI_Guide9::ShowBeginButton()
{
    const Ref<UI_Intensify> research = ShownResearch();
    if (!research || !research->RevolutionPanel->IsActiveInHierarchy())
        return Abandon("the revolution page is not shown");
    beginRevolution_btn = Copy(research->RevolutionPanel->Get<RevolutionPage>()->BtnPractice->GetNode());
    OnPress(
        *beginRevolution_btn, [this] { OnBeginPress(); }, false);
    PointAt(*beginRevolution_btn);
}

void UI_Guide9::OnBeginPress()
{
    Counter::OnSystemUnlock("变革");
    // The view is fetched before the guide closes. Without it the revolution is skipped, but the
    // next guide still gets its turn.
    const Ref<UI_Intensify> research = UIMgr::Find<UI_Intensify>();
    CloseGuide();
    // Straight into a plain revolution: the guide opens only once the player has earned it.
    if (research)
        research->RevolutionPanel->Get<RevolutionPage>()->GoRevolution(false);
    GuideManager::Instance().NextGuide();
}
