/*
 * Leads the player through the daily missions in a chain of steps, each starting the next: wait
 * for the main screen's button, open the panel, show one mission, show the activity bar, close the
 * panel. The steps look up the real panel afresh, since it may close between them. How the two
 * reading steps ended is carried along to ShowClose, which decides there whether to count the
 * unlock.
 */
#include "game/guide/UI_Guide6.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/Counter.h"
#include "game/economy/panels/UI_Main.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/panels/UI_DailyMission.h"
#include "game/progression/panels/UI_DailyMissionItem.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Guide6);

namespace {

// The main screen settles, and the missions' rows are built, in this time.
constexpr float settleSeconds = 0.3f;
// The main screen may show its daily-mission button a moment after the industry that opens it; so many settling
// times without it, something is wrong.
constexpr int buttonTries = 10;

// A panel that exists but is hidden counts as absent, so callers test for both at once.
Ref<UI_DailyMission> Missions()
{
    const Ref<UI_DailyMission> panel = UIMgr::Find<UI_DailyMission>();
    return panel && panel->IsActive() ? panel : nullptr;
}

} // namespace

void UI_Guide6::OnCreate()
{
    GuidePanel::OnCreate();
    Counter::ShowGuide(9, "每日任务解锁");
}

void UI_Guide6::OnStart()
{
    After(settleSeconds, [this] { ShowButton(); });
}

void UI_Guide6::ShowButton()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main || !main->dailyMission_btn || !main->dailyMission_btn->GetNode().IsActiveInHierarchy()) {
        // Failed looks 1 to 9 each plan another one 0.3 seconds later, and the tenth abandons the
        // guide, about 2.7 seconds after the first.
        if (++buttonWaits < buttonTries)
            After(settleSeconds, [this] { ShowButton(); });
        else
            Abandon("the main screen shows no daily missions");
        return;
    }
    dailyMission_btn = Copy(main->dailyMission_btn->GetNode());
    if (const Ref<Node> redPoint = dailyMission_btn->FindBelow("RedPoint_img"))
        redPoint->SetActive(DailyMissionManager::Instance().HaveUnClaimAward());
    OnPress(
        *dailyMission_btn, [this] { OnDailyMissionButtonDown(); }, false);
    PointAt(*dailyMission_btn);
    Say("Guide6-1", {-200, -200}, HintStyle::FlyIn);
}

void UI_Guide6::OnDailyMissionButtonDown()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main)
        return Abandon("the main screen is gone");
    // The lambda holds the local `main` by reference, so it relies on PassOn calling it before
    // returning; the delayed step captures just `this`.
    PassOn(
        dailyMission_btn, [&main] { main->OnDailyMisisonButtonDown(); }, settleSeconds, [this] { ShowMission(); },
        true);
}

void UI_Guide6::ShowMission()
{
    const Ref<UI_DailyMission> panel = Missions();
    if (!panel)
        return Abandon("the daily missions did not open");
    const Node& rows = *panel->content;
    Ref<Node> first;
    // Hidden rows are passed over: with row 0 inactive and row 1 active, row 1 is shown.
    for (int row = 0; row < rows.ChildCount() && !first; ++row)
        if (rows.Child(row).IsActive())
            first = &rows.Child(row);
    if (!first)
        return ShowLiveness(false);
    missionItem = Copy(*first);
    // The row is here to be read: its go-to and claim buttons are switched off so that a tap
    // cannot start either action during the step.
    if (const Ref<UI_DailyMissionItem> item = missionItem->Get<UI_DailyMissionItem>())
        for (const Ref<Button>& button : {item->goto_btn, item->claim_btn})
            if (button)
                button->SetEnabled(false);
    PointAt(*missionItem);
    Say("Guide6-2", {0, -200}, HintStyle::SlowPlaced, [this] { canSkip1 = true; });
    AwaitReading(
        canSkip1, [this] { ShowLiveness(true); }, [this] { ShowLiveness(false); });
}

void UI_Guide6::ShowLiveness(bool pressed)
{
    missionPressed = pressed;
    PassOn(missionItem, {}, true);
    const Ref<UI_DailyMission> panel = Missions();
    if (!panel)
        return Abandon("the daily missions are gone");
    // The slider's parent is copied, so that what stands beside the slider comes along.
    liveness = Copy(*panel->liveness_slider->GetNode().Parent());
    PointAt(*liveness);
    Say("Guide6-3", {0, -260}, HintStyle::SlowPlaced, [this] { canSkip2 = true; });
    AwaitReading(
        canSkip2, [this] { ShowClose(true); }, [this] { ShowClose(false); });
}

void UI_Guide6::ShowClose(bool pressed)
{
    PassOn(liveness, {}, true);
    // Counted when the mission was ended by a press and the activity bar was not.
    if (!pressed && missionPressed)
        Counter::OnSystemUnlock("每日任务", "");
    const Ref<UI_DailyMission> panel = Missions();
    if (!panel)
        return Abandon("the daily missions are gone");
    dailyMissionClose_btn = Copy(panel->close_btn->GetNode());
    OnPress(*dailyMissionClose_btn, [this] { OnDailyMissionCloseButtonDown(); });
    PointAt(*dailyMissionClose_btn);
}

void UI_Guide6::OnDailyMissionCloseButtonDown()
{
    if (const Ref<UI_DailyMission> panel = Missions())
        panel->Close(false);
    EndGuide();
}
