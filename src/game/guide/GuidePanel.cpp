/*
 * Turns a guide's step into a few moves: lay a copy over a real control, point the ring and finger
 * at it, show a hint, then wait for a press on the copy or for a reading pause to end. PointAt has
 * to come before Say, which places the hint from where the ring stands. At most one reading step
 * is held, in `reading`; a press seen by Update and the timer both end it through FinishReading.
 * EndGuide shuts the panel and then makes the next guide due, and Abandon takes the same way out.
 */
#include "game/guide/GuidePanel.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/TimerManager.h"
#include "game/core/TimerManager_New.h"
#include "game/guide/HollowOutMask.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/LoopingEffects.h"

#include <algorithm>
#include <vector>

void GuidePanel::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    OPTIONAL_FIELDS(hollowout);
}

void GuidePanel::OnCreate()
{
    hint = GetNode().Find("Hint");
    finger = GetNode().Find("Finger");
    circle = GetNode().Find("Circle");
    for (const Ref<Node>& part : {hint, finger, circle})
        part->SetActive(false);
    // Taken before a step can run, because FitRing resizes the node itself and PointAt needs the
    // full size to start from.
    ringSize = circle->Size();
    if (hollowout)
        hollowout->GetNode().SetActive(false);
}

void GuidePanel::Update()
{
    if (reading && *reading->canSkip && Input::PointerPressed()) {
        // Cleared before FinishReading, not after: the step run there may begin a new reading
        // under the same timer name, which a later clear would stop.
        TimerManager_New::Instance().ClearTimer(readingTimer);
        FinishReading(true);
    }
}

Ref<Node> GuidePanel::Copy(const Node& real)
{
    Node& copy = real.Clone(&GetNode());
    LayOver(copy, real);
    copy.SetActive(true);
    return &copy;
}

void GuidePanel::LayOver(Node& node, const Node& real) const
{
    // Anchored to a point, so that it keeps the size that the original has, whatever stretched that.
    Placement placement = node.GetPlacement();
    placement.anchorMin = placement.anchorMax = Vec2(0.5f);
    placement.sizeDelta = real.Size();
    node.SetPlacement(placement);
    // Dividing by the panel's world scale cancels it for a direct child: a control of world scale
    // 1.2 on a panel of scale 0.5 gets 2.4, and so shows at 1.2 again.
    node.SetScale(real.WorldScale() / GetNode().WorldScale());
    node.SetPosition(real.Position());
}

Button& GuidePanel::OnPress(Node& button, Action handler, bool untag)
{
    Button& control = button.GetOrAdd<Button>();
    if (untag)
        button.tag = "Untagged";
    // Emptied first, so that setting up the same button again replaces its handler instead of
    // adding a second.
    control.onClick.Clear();
    control.onClick.Add(this, std::move(handler));
    control.SetEnabled(true);
    control.SetInteractable(true);
    return control;
}

Node& GuidePanel::Part(const Node& copy, std::string_view name)
{
    const Ref<Node> part = copy.name == name ? Ref<Node>(const_cast<Node*>(&copy)) : copy.FindBelow(name);
    if (!part)
        throw std::runtime_error(fmt::format("{} has no {}", copy.name, name));
    return *part;
}

void GuidePanel::Drop(Ref<Node>& copy)
{
    // The reference is null before Destroy runs, so a second Drop does nothing.
    if (copy)
        std::exchange(copy, nullptr)->Destroy();
}

void GuidePanel::PassOn(Ref<Node>& copy, const Action& real, bool keepRing)
{
    Drop(copy);
    HidePointers(keepRing);
    if (real)
        real();
    Raise();
}

void GuidePanel::PassOn(Ref<Node>& copy, const Action& real, float settle, Action next, bool keepRing)
{
    PassOn(copy, real, keepRing);
    After(settle, std::move(next));
}

void GuidePanel::After(float seconds, Action step)
{
    TimerManager::Instance().ApplyTimer(this, seconds, std::move(step), true);
}

Routine GuidePanel::AwaitReady(std::function<bool()> ready, double seconds, std::string why)
{
    constexpr double step = 0.1;
    // Tested before the first wait, so a condition that already holds causes no pause. `waited`
    // adds up the steps asked for, not the time that passed, so slow frames can stretch the limit.
    for (double waited = 0; !ready(); waited += step) {
        if (waited >= seconds) {
            Abandon(why);
            co_return;
        }
        co_await RealSeconds(step);
    }
}

void GuidePanel::PointAt(const Node& target, Vec2 ringOffset, bool tapping)
{
    pointedAt = const_cast<Node*>(&target);
    finger->SetActive(false);
    // Back to full size first, or a ring shrunk at one corner would stay small at the next
    // control. FitRing then needs the ring in its place, and the finger is set last because it is
    // placed from the ring.
    circle->SetSize(ringSize);
    // On the middle of the control, wherever its pivot lies.
    GuideManager::SetCircle(*circle, target.ToWorld(Vec3(target.LocalRect().Center(), 0)), ringOffset);
    FitRing();
    GuideManager::SetFinger(*finger, *circle, tapping);
}

void GuidePanel::FitRing()
{
    // The ring swells by this much as it pulses, and never shrinks below this share of its size.
    constexpr float swell = 1.1f, smallest = 0.5f;
    const Node& canvas = UIMgr::Instance().UIRoot();
    const auto centre = canvas.ToLocal(circle->Position());
    if (!centre)
        return;
    const Rect bounds = canvas.LocalRect();
    // The distance from the ring's centre to the nearest edge of the canvas. With a ring 200 wide,
    // `half` is 110; a room of 88 gives a factor of 0.8 and a ring of 160, which at the height of
    // its pulse reaches exactly 88. A room of 30 would give 0.27, so the floor of 0.5 applies and
    // the ring still sticks out.
    const float room = std::min(
        {centre->x - bounds.min.x, bounds.max.x - centre->x, centre->y - bounds.min.y, bounds.max.y - centre->y});
    const float half = ringSize.x / 2 * swell;
    if (room < half)
        circle->SetSize(ringSize * std::max(room / half, smallest));
}

void GuidePanel::Say(std::string_view key, Vec2 offset, HintStyle style, Action onFinish,
                     std::initializer_list<const Node*> clearOf)
{
    SayAt(*circle, key, offset, style, std::move(onFinish), clearOf);
}

void GuidePanel::SayAt(const Node& place, std::string_view key, Vec2 offset, HintStyle style, Action onFinish,
                       std::initializer_list<const Node*> clearOf)
{
    SayTextAt(place, LocalizationHelper::GetWord(key), offset, style, std::move(onFinish), clearOf);
}

void GuidePanel::Reword(const std::string& text)
{
    // A hidden hint is left alone: it neither appears nor takes the new text.
    if (hint->IsActive())
        GuideManager::Instance().RewordHint(*hint, text);
}

void GuidePanel::SayTextAt(const Node& place, std::string text, Vec2 offset, HintStyle style, Action onFinish,
                           std::initializer_list<const Node*> clearOf)
{
    const bool flies = style == HintStyle::FlyIn || style == HintStyle::SlowFlyIn;
    const bool slow = style == HintStyle::SlowPlaced || style == HintStyle::SlowFlyIn;
    GuideManager& guides = GuideManager::Instance();
    std::vector<const Node*> covered{circle.Get(), finger.Get()};
    covered.insert(covered.end(), clearOf);
    guides.SetHint_DoText(*hint, place.Position(), offset, std::move(text), std::move(onFinish), slow ? 1.0f : 0.5f,
                          flies, covered);
}

void GuidePanel::RestartTapping()
{
    // Switching a motion off and on starts it afresh. One that is missing or disabled stays as it
    // is, so the finger doesn't begin to tap and slide at once.
    for (Component* motion : {static_cast<Component*>(finger->Get<UI_Punch>().Get()),
                              static_cast<Component*>(finger->Get<UI_Movement>().Get())})
        if (motion && motion->IsEnabled()) {
            motion->SetEnabled(false);
            motion->SetEnabled(true);
        }
}

void GuidePanel::HidePointers(bool keepRing)
{
    hint->SetActive(false);
    finger->SetActive(false);
    if (!keepRing)
        circle->SetActive(false);
}

void GuidePanel::Raise()
{
    GetNode().SetAsLastSibling();
    UIMgr::Instance().FindTopUI();
}

void GuidePanel::SetBlocking(bool blocks)
{
    GetNode().Get<Image>()->SetEnabled(blocks);
}

void GuidePanel::ShowHole(Ref<Node> target)
{
    // The full-screen picture would catch touches inside the hole as well, so it gives way to the
    // mask, which blocks everywhere else.
    SetBlocking(false);
    hollowout->GetNode().SetActive(true);
    hollowout->GetNode().SetAsLastSibling();
    hollowout->SetTarget(std::move(target));
}

void GuidePanel::HideHole()
{
    // The picture blocks again before the mask goes, so that no touch slips through between the
    // two.
    SetBlocking(true);
    hollowout->SetTarget(nullptr);
    hollowout->GetNode().SetActive(false);
}

void GuidePanel::AwaitReading(bool& canSkip, Action next)
{
    // Copied in a statement of its own: arguments are evaluated in no fixed order, so a copy made
    // within the call might be taken from an action already moved away.
    Action same = next;
    AwaitReading(canSkip, std::move(next), std::move(same));
}

void GuidePanel::AwaitReading(bool& canSkip, Action afterPress, Action afterTime)
{
    TimerManager_New& timers = TimerManager_New::Instance();
    // A reading that is still pending is replaced, and neither of its actions runs.
    if (reading)
        timers.ClearTimer(readingTimer);
    // Only the flag's address is kept, so the flag must outlive the step: a member of the panel
    // will do, a local variable will not.
    reading = Reading{&canSkip, std::move(afterPress), std::move(afterTime)};
    timers.BeginTimer(
        this, readingSeconds, [this] { FinishReading(false); }, std::string(readingTimer), false);
}

void GuidePanel::FinishReading(bool pressed)
{
    if (!reading)
        return;
    // Moved out before the action runs, since that action may start the next reading, which must
    // find the slot free and not be wiped afterwards. It also makes a second call return early.
    const Reading done = std::exchange(reading, std::nullopt).value();
    *done.canSkip = false;
    if (const Action& next = pressed ? done.afterPress : done.afterTime)
        next();
}

void GuidePanel::CloseGuide()
{
    UIMgr::Instance().CloseGuideUI(Identity(), true);
}

void GuidePanel::EndGuide()
{
    CloseGuide();
    GuideManager::Instance().NextGuide();
}

// The guide counts as done all the same: the next one becomes due, and this one is not taken up
// again.
void GuidePanel::Abandon(std::string_view why)
{
    Log::Warning("the guide {} stops: {}", Identity(), why);
    EndGuide();
}
