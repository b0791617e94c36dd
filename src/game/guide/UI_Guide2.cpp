#include "game/guide/UI_Guide2.h"

#include "engine/ui/Button.h"
#include "game/core/Counter.h"
#include "game/economy/panels/IntensifyItem.h"
#include "game/economy/panels/UI_Intensify.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Guide2);

void UI_Guide2::OnStart()
{
    StartRoutine(Begin());
}

Routine UI_Guide2::Begin()
{
    co_await Seconds(0.1);
    ShowResearchButton();
}

void UI_Guide2::ShowResearchButton()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main)
        return Abandon("the main screen is missing");
    research_btn = Copy(main->Bar_Research->GetNode());
    research_btn->SetSize({100, 100});
    // From the copy's middle, so that it sits inside the copy's corner whatever the real button's layout.
    if (const Ref<Node> redPoint = research_btn->FindBelow("RedPoint_img"))
        redPoint->SetLocalPosition({40, 40, 0});
    OnPress(*research_btn, [this] { OnResearchPress(); });
    PointAt(*research_btn);
    Say("Guide2-1", {250, 500}, HintStyle::FlyIn, [this] {
        Counter::ShowGuide(3, "解锁科技");
        RestartTapping();
    });
}

void UI_Guide2::OnResearchPress()
{
    PassOn(
        research_btn, [] { UIMgr::Find<UI_Main>()->OnResearchButtonDown(); }, 0.5f, [this] { ShowFirstResearch(); });
}

void UI_Guide2::ShowFirstResearch()
{
    const Ref<UI_Intensify> research = UIMgr::Find<UI_Intensify>();
    if (!research || research->IntensifyContent->ChildCount() == 0)
        return Abandon("there is no research to buy");
    const Node& real = research->IntensifyContent->Child(0);
    // As wide as the row it covers, so that its button lies over the real one.
    intensifyItem = Copy(real);
    Node& button = Part(*intensifyItem, "btnIntensify");
    OnPress(button, [this] { OnFirstResearchPress(); });
    PointAt(button);
}

void UI_Guide2::OnFirstResearchPress()
{
    Drop(intensifyItem);
    HidePointers();
    const Ref<UI_Intensify> research = UIMgr::Find<UI_Intensify>();
    if (!research || research->IntensifyContent->ChildCount() == 0)
        return Abandon("the research list is gone");
    research->IntensifyContent->Child(0).Get<IntensifyItem>()->Upgrade(true);
    // From here on the research guide counts as done, whatever the purchase gave.
    GuideManager::Instance().NextGuide();
    Farewell();
}

void UI_Guide2::Farewell()
{
    SayAt(UIMgr::Find<UI_Intensify>()->BtnEnhancement->GetNode(), "Guide2-2", {0, 350}, HintStyle::SlowPlaced,
          [this] { canSkip = true; });
    Counter::OnSystemUnlock("科研");
    AwaitReading(canSkip, [this] { CloseGuide(); });
}
