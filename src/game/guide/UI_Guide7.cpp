#include "game/guide/UI_Guide7.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Counter.h"
#include "game/economy/panels/UI_Main.h"
#include "game/progression/panels/UI_MMItem.h"
#include "game/progression/panels/UI_MainMission.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Guide7);

namespace {

// The mission list's scroll view, two levels above its rows.
Ref<Node> MissionList(const UI_MainMission& missions)
{
    const Ref<Node> viewport = missions.content->Parent();
    return viewport ? viewport->Parent() : nullptr;
}

} // namespace

void UI_Guide7::OnCreate()
{
    GuidePanel::OnCreate();
    Counter::ShowGuide(10, "时代解锁");
}

void UI_Guide7::OnStart()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main)
        return Abandon("the main screen is missing");
    epoch_btn = Copy(main->curEpoch_btn->GetNode());
    OnPress(*epoch_btn, [this] { OnEpochPress(); });
    PointAt(*epoch_btn);
    // Above the ring, clear of the button and of the finger below it.
    Say("Guide7-1", {300, 220}, HintStyle::FlyIn);
}

void UI_Guide7::OnDestroy()
{
    FreeList();
    GuidePanel::OnDestroy();
}

void UI_Guide7::OnEpochPress()
{
    PassOn(
        epoch_btn, [] { UIMgr::Find<UI_Main>()->OnEpochButtonDown(); }, 0.5f, [this] { ShowList(); }, true);
    // The list's hint stays until the first press once it is typed, or until six seconds after this press.
    AwaitReading(canSkip, [this] { ShowClose(); });
}

void UI_Guide7::ShowList()
{
    if (closeShown)
        return;
    const Ref<UI_MainMission> missions = UIMgr::Find<UI_MainMission>();
    const Ref<Node> list = missions ? MissionList(*missions) : nullptr;
    if (!list || !list->Get<ScrollView>())
        return Abandon("the mission list is missing");
    ShowHole(list);
    // The list is there to be looked at: neither scrolled nor left through its go-to buttons.
    frozenList = list->Get<ScrollView>();
    if (frozenList->Scrolls(Vertical))
        frozenList->SetScrolls(Vertical, false);
    else
        frozenList = nullptr;
    for (const Ref<UI_MMItem1>& row : missions->content->GetAllInChildren<UI_MMItem1>())
        if (row->goto_btn && row->goto_btn->IsEnabled()) {
            row->goto_btn->SetEnabled(false);
            frozenGotos.push_back(row->goto_btn);
        }
    // High enough in the list for the finger to leave the last mission's name in view.
    PointAt(*list, {-100, 70});
    // Below the list, over the bottom of the panel.
    Say("Guide7-2", {150, -460}, HintStyle::SlowPlaced, [this] { canSkip = true; });
}

void UI_Guide7::ShowClose()
{
    if (std::exchange(closeShown, true))
        return;
    HidePointers();
    HideHole();
    FreeList();
    Raise();
    const Ref<UI_MainMission> missions = UIMgr::Find<UI_MainMission>();
    if (!missions || !missions->IsActive())
        return Abandon("the mission panel is closed");
    close_btn = Copy(missions->close_btn->GetNode());
    OnPress(*close_btn, [this] { OnClosePress(); });
    PointAt(*close_btn);
}

void UI_Guide7::OnClosePress()
{
    Counter::OnSystemUnlock("时代");
    CloseGuide();
    if (const Ref<UI_MainMission> missions = UIMgr::Find<UI_MainMission>())
        missions->OnCloseButtonDown();
    GuideManager::Instance().NextGuide();
}

void UI_Guide7::FreeList()
{
    if (frozenList)
        frozenList->SetScrolls(Vertical, true);
    frozenList = nullptr;
    for (const Ref<Button>& button : frozenGotos)
        if (button)
            button->SetEnabled(true);
    frozenGotos.clear();
}
