#include "game/ui/panels/Tips.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/core/TimerManager.h"
#include "game/ui/ClearHeight.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(Tips);

namespace {

// What a toast keeps off: the title of every popup, and what may be pressed.
struct InTheWay {
    std::vector<Span> controls, titles, popups;
};

// What shows of it, in the units of `plane`. Empty when nothing does.
Rect RectIn(const Node& plane, const Node& node)
{
    const Rect screen = Canvas::VisibleScreenRect(node);
    Rect rect = Rect::None();
    if (screen.IsEmpty())
        return rect;
    for (const Vec2 corner : {screen.min, screen.max})
        if (const auto local = Canvas::ScreenToLocal(plane, corner))
            rect = rect.Including(*local);
    return rect;
}

// A button, a switch, a list and the like, that a tap would reach. What only answers the pointer, such as the war
// map's areas, is ground.
bool TakesTaps(const Node& node)
{
    const Control* control = node.Peek<Control>();
    return control && control->IsRunning() && Pointer::WouldReact(node, Canvas::VisibleScreenRect(node).Center());
}

// In `node` and below, what lies across `across` in the plane of `plane`. A control that is larger than the toast both
// ways, such as a list, is what the toast lies on: it stays within reach around it.
void Gather(const Node& node, const Node& plane, const Tips& toast, Span across, InTheWay& found)
{
    if (node.Peek<Tips>())
        return;
    const Rect rect = RectIn(plane, node);
    const bool crosses = !rect.IsEmpty() && rect.min.x < across.high && rect.max.x > across.low;
    if (crosses && node.tag == "PopupTitle") {
        found.titles.push_back({rect.min.y, rect.max.y});
        // The popup's frame, which holds the title.
        if (const Node* frame = node.Parent()) {
            const Rect popup = RectIn(plane, *frame).Union(rect);
            found.popups.push_back({popup.min.y, popup.max.y});
        }
    }
    const Vec2 size = toast.GetNode().Size();
    if (crosses && (rect.Size().x <= size.x || rect.Size().y <= size.y) && TakesTaps(node))
        found.controls.push_back({rect.min.y, rect.max.y});
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = node.Child(i); child.IsActive())
            Gather(child, plane, toast, across, found);
}

} // namespace

void Tips::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(message, tweenAnimaOffset, animDuration, clearance, recheckSeconds);
    OPTIONAL_FIELDS(title, Icon);
}

void Tips::Show(const TipManager::NotificationInfo& notification)
{
    if (notification.duration <= 1)
        animDuration = notification.duration / 3;
    SlideTo(RestingHeight());
    checkedStructure = World::Current().StructureVersion();
    checkedAt = Time::RealNow();

    if (title)
        title->SetText(notification.title);
    if (Icon && notification.Icon)
        Icon->SetSprite(notification.Icon);
    message->SetText(notification.message);
    TimerManager::Instance().ApplyTimer(
        this, notification.duration, [this] { GetNode().Destroy(); }, true);
}

// A popup that opens, or a panel that comes or goes, while the toast shows moves it on. What is open is read again
// when nodes come, go or change places, and every `recheckSeconds` for what moves by itself.
void Tips::LateUpdate()
{
    if (!resting)
        return;
    const unsigned structure = World::Current().StructureVersion();
    if (structure == checkedStructure && Time::RealNow() < checkedAt + recheckSeconds)
        return;
    checkedStructure = structure;
    checkedAt = Time::RealNow();
    SlideTo(RestingHeight());
}

// The place of rest that the template gives is taken while nothing is in the way: resting there whatever was open, a
// toast hid the close buttons and titles of the popups beneath it. Else it takes the nearest place that keeps clear of
// every control and of the popups, and failing that, the nearest that keeps clear of the controls and the popups'
// titles.
float Tips::RestingHeight() const
{
    const Node& canvas = UIMgr::Instance().UIRoot();
    const float height = UIMgr::Instance().canvasHeight();
    const float wanted = height / 2 - tweenAnimaOffset;
    const Node* parent = GetNode().Parent();
    if (!parent)
        return wanted;
    const Vec2 size = GetNode().Size();
    const float middle = GetNode().LocalPosition().x;
    // Also what opened after the toast and is drawn over it: a guide's or another see-through panel's controls would
    // hide its words.
    InTheWay found;
    Gather(canvas, *parent, *this, {middle - size.x / 2, middle + size.x / 2}, found);

    const Span screen{-height / 2 + clearance, height / 2 - clearance};
    std::vector<Span> avoid = found.controls;
    avoid.insert(avoid.end(), found.popups.begin(), found.popups.end());
    if (const auto clear = NearestClearHeight(wanted, size.y / 2, screen, avoid, clearance))
        return *clear;
    avoid = found.controls;
    avoid.insert(avoid.end(), found.titles.begin(), found.titles.end());
    return NearestClearHeight(wanted, size.y / 2, screen, avoid, clearance).value_or(wanted);
}

void Tips::SlideTo(float height)
{
    if (resting && std::abs(*resting - height) < 0.5f)
        return;
    resting = height;
    Tween::KillAllOf(&GetNode());
    Tween::MoveLocalY(GetNode(), height, animDuration);
}
