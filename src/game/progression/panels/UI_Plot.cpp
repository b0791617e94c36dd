/*
 * Plays a plot line by line. Init loads the lines, and Refresh slides the speaker in and types the
 * text; when that is done, SetCanSkip opens the way for a tap or the countdown. Either one calls
 * Advance, which goes to the next line or to EndPlot. While canSkip is off, neither can advance.
 */
#include "game/progression/panels/UI_Plot.h"

#include "engine/motion/Tween.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TimerManager_New.h"
#include "game/guide/GuideManager.h"
#include "game/progression/PlotManager.h"
#include "game/progression/PlotUtil.h"

REGISTER_COMPONENT(UI_Plot);

namespace {

constexpr float slideSeconds = 0.5f, typingSeconds = 1;
constexpr const char* countdown = "plot";

} // namespace

void UI_Plot::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(plot_go, desFrame_go, icon_img, des_txt, next_go, entrances, showTime);
}

void UI_Plot::Init(int plotIndex)
{
    CurPlotIndex = plotIndex;
    desList = PlotUtil::GetPlotDes(plotIndex);
    desIndex = 0;
    // A sequence left from an earlier plot would otherwise complete and let the player skip a line
    // that is still typing.
    Tween::KillAllOf(this);
    Refresh();
}

void UI_Plot::Refresh()
{
    // This also clears the countdown, so after a tap the old timer cannot skip the new line.
    SetCanSkip(false);
    // The ids and desList are read with the same index, so each line needs its own id.
    const std::string id = PlotUtil::GetPlotId(CurPlotIndex).at(desIndex);
    const Sprite portrait = PlotUtil::GetIcon(id);
    des_txt->SetText("");
    icon_img->SetSprite(portrait);
    icon_img->GetNode().SetActive(bool(portrait));

    Vec2 target{};
    const int side = PlotManager::Instance().GetPlotConfig(id)->iconPos;
    // A side without an entrance keeps the speaker where it was and slides it to (0, 0).
    if (side >= 0 && side < std::ssize(entrances)) {
        plot_go->SetAnchoredPosition(entrances[side].from);
        desFrame_go->SetLocalPosition(Vec3(entrances[side].frame, 0));
        target = entrances[side].to;
    }
    // The steps run one after the other: 0.5 s of sliding and 1 s of typing, so a tap counts after
    // 1.5 s. With a showTime of 5 the line leaves by itself after about 6.5 s.
    TweenSequence::Create()
        .Append(Tween::MoveAnchored(plot_go, target, slideSeconds).SetEase(Ease::Linear))
        .Append(Tween::Type(des_txt, desList[desIndex], typingSeconds).SetEase(Ease::Linear))
        .RealTime()
        .SetTarget(this)
        .OnComplete(this, [this] { SetCanSkip(true); });
}

void UI_Plot::SetCanSkip(bool can)
{
    canSkip = can;
    next_go->SetActive(can);
    if (can)
        TimerManager_New::Instance().BeginTimer(
            this, showTime, [this] { Advance(); }, countdown, true);
    else
        TimerManager_New::Instance().ClearTimer(countdown);
}

void UI_Plot::Update()
{
    if (canSkip && Input::PointerPressed())
        Advance();
}

void UI_Plot::Advance()
{
    if (++desIndex < desList.size())
        Refresh();
    else
        EndPlot();
}

void UI_Plot::EndPlot()
{
    // Stops the tap and the timer before the lines are cleared, so Advance is not called on an
    // empty list.
    SetCanSkip(false);
    Close(false);
    desIndex = 0;
    desList.clear();
    PlotManager::Instance().InPlot = false;
    GuideManager::Instance().ShowGuide();
}
