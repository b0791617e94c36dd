/*
 * Turns the frame's touches, wheel and pointer position into calls on the handlers in the scene.
 * For each touch a Contact in the shared PointerState remembers who took the press, the click and
 * the drag, from the first phase to the last. Bubble finds the nearest node that takes a gesture,
 * Reacting drops the handlers that only swallow it, and Send makes the calls. Handlers may change
 * the scene during any call, so the state holds Refs and they are tested again before use.
 */
#include "engine/ui/Pointer.h"

#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

#include <map>

namespace {

// In canvas units.
constexpr float dragThreshold = 12;

// A node and its ancestors, nearest first.
using Lineage = std::vector<Ref<Node>>;

// Throws for a component that is no PointerHandler. Takers are filled only with components that
// passed this cast in Bubble.
PointerHandler& AsHandler(Component& component)
{
    return dynamic_cast<PointerHandler&>(component);
}

// The handlers, all on one node, that have taken a gesture.
struct Takers {
    // Runs for each reported touch in each frame, so a handler that stops in mid-gesture is out
    // for good, even if it runs again before the release.
    void DropStopped()
    {
        std::erase_if(handlers, [](const Ref<Component>& handler) { return !handler || !handler->IsRunning(); });
    }

    // The node is kept even when no handler remains. It still marks the gesture as taken, so that
    // a swallowed drag cancels the click and a swallowed press does not reach a node further up.
    Takers Reacting() const
    {
        Takers reacting{node};
        for (const Ref<Component>& handler : handlers)
            if (handler && AsHandler(*handler).Reacts() && OpacityGroup::AllowsInteraction(*node))
                reacting.handlers.push_back(handler);
        return reacting;
    }

    void Send(void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) const
    {
        // Tested right before each call, because the handler before it may have hidden or
        // destroyed this one.
        for (const Ref<Component>& handler : handlers)
            if (handler && handler->IsRunning())
                Guarded(handler->TypeName(), [&] { (AsHandler(*handler).*hook)(event); });
    }

    Ref<Node> node;
    std::vector<Ref<Component>> handlers;
};

// One touch, from its press to its release.
struct Contact {
    Vec2 pressPosition{0};
    // Kept from the press, so that a list can still be dragged when the row under the finger has been replaced.
    Lineage lineage;
    // These may lie on three different nodes, such as a button inside a list that takes the drag.
    Takers press, click, drag;
    bool dragging = false;
};

struct PointerState {
    std::map<int, Contact> contacts;
    Ref<Node> selected, lastPressed;
    Takers hover;
    Vec2 hoverPosition{0};
    // The world's structure version at the last hover test; a change means that something else may
    // lie under a resting pointer.
    unsigned hoverStructure = 0;
};

PointerState& State()
{
    return Service<PointerState>();
}

Lineage LineageOf(const Ref<Node>& hit)
{
    Lineage lineage;
    for (Node* node = hit.Get(); node; node = node->Parent())
        lineage.emplace_back(node);
    return lineage;
}

Takers Bubble(const Lineage& lineage, Gesture gesture, const PointerEvent& event)
{
    for (const Ref<Node>& node : lineage) {
        // The lineage of a press can be older than this frame, and nodes destroyed since then are
        // passed over.
        if (!node)
            continue;
        Takers takers{node};
        for (const auto& component : node->Components()) {
            const auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsRunning() && handler->Takes(gesture, event))
                takers.handlers.emplace_back(component.get());
        }
        if (!takers.handlers.empty())
            return takers;
    }
    return {};
}

Takers Bubble(Gesture gesture, const PointerEvent& event)
{
    return Bubble(LineageOf(event.hit), gesture, event);
}

// The press position is the same point, which suits the wheel and hover; Route puts in the real
// one for a touch.
PointerEvent EventAt(Vec2 position)
{
    const Ref<Graphic> graphic = Canvas::HitTest(position);
    return {.position = position, .pressPosition = position, .hit = graphic ? &graphic->GetNode() : nullptr};
}

void Begin(Contact& contact, const PointerEvent& event)
{
    contact.lineage = LineageOf(event.hit);
    contact.press = Bubble(contact.lineage, Gesture::Press, event).Reacting();
    contact.click = Bubble(contact.lineage, Gesture::Click, event).Reacting();

    // The node that would be clicked counts before the one that took the press, as in TapTarget.
    const Ref<Node> taker = contact.click.node ? contact.click.node : contact.press.node;
    State().lastPressed = taker ? taker : event.hit;
    // Comes before OnPointerDown, so the old selection hears OnDeselect first. A press that no
    // handler reacts to clears the selection.
    Pointer::Select(contact.press.handlers.empty() ? nullptr : contact.press.node.Get());
    contact.press.Send(&PointerHandler::OnPointerDown, event);
}

void Move(Contact& contact, const PointerEvent& event)
{
    if (!contact.dragging) {
        // The threshold is in canvas units: at 2 pixels a unit the finger must travel 24 pixels.
        if (glm::distance(event.position, event.pressPosition) < dragThreshold * Canvas::PixelsPerUnit())
            return;
        contact.drag = Bubble(contact.lineage, Gesture::Drag, event).Reacting();
        // With no taker the click stays possible, and the drag is offered again at the next
        // movement.
        if (!contact.drag.node)
            return;
        contact.dragging = true;
        contact.click = {};
        // Emptying the press as it is sent keeps End from sending OnPointerUp a second time. If
        // the same node takes both, its press lasts until the release.
        if (contact.press.node != contact.drag.node)
            std::exchange(contact.press, {}).Send(&PointerHandler::OnPointerUp, event);
        contact.drag.Send(&PointerHandler::OnBeginDrag, event);
    }
    contact.drag.Send(&PointerHandler::OnDrag, event);
}

void End(const Contact& contact, const PointerEvent& event, bool cancelled)
{
    // Decided before OnPointerUp, whose handler may move or hide what lies under the finger.
    const bool clicks = !cancelled && contact.click.node == Bubble(Gesture::Click, event).node;
    contact.press.Send(&PointerHandler::OnPointerUp, event);
    // Asks again whether the handlers react, since that can have changed since the press.
    if (clicks)
        contact.click.Reacting().Send(&PointerHandler::OnClick, event);
    contact.drag.Send(&PointerHandler::OnEndDrag, event);
}

void Route(const Touch& touch)
{
    Contact& contact = State().contacts[touch.id];
    // Replaces whatever an earlier touch with the same id left behind.
    if (touch.phase == TouchPhase::Began)
        contact = {.pressPosition = touch.position};
    for (Takers* takers : {&contact.press, &contact.click, &contact.drag})
        takers->DropStopped();
    if (touch.phase == TouchPhase::Stationary)
        return;

    PointerEvent event = EventAt(touch.position);
    event.touch = touch.id;
    event.pressPosition = contact.pressPosition;
    event.delta = touch.delta;
    if (touch.phase == TouchPhase::Began)
        Begin(contact, event);
    else if (touch.delta != Vec2(0))
        Move(contact, event);
    // Movement in the last frame has gone through Move by now, so a drag gets its final step
    // before it ends.
    if (touch.phase == TouchPhase::Ended) {
        End(contact, event, touch.cancelled);
        State().contacts.erase(touch.id);
    }
}

void RouteWheel()
{
    PointerEvent event = EventAt(Input::PointerPosition());
    event.wheel = Input::Wheel();
    Bubble(Gesture::Wheel, event).Reacting().Send(&PointerHandler::OnWheel, event);
}

// An idle frame costs no hit test.
void RouteHover()
{
    PointerState& state = State();
    const Vec2 position = Input::PointerPosition();
    const unsigned structure = World::Current().StructureVersion();
    // A release is tested even without movement, because hover was held empty during a drag.
    if (position == state.hoverPosition && structure == state.hoverStructure && !Input::PointerReleased())
        return;
    state.hoverPosition = position;
    state.hoverStructure = structure;

    const PointerEvent event = EventAt(position);
    const auto mouse = state.contacts.find(0);
    const bool dragging = mouse != state.contacts.end() && mouse->second.dragging;
    const Takers under = dragging ? Takers() : Bubble(Gesture::Hover, event);
    if (under.handlers == state.hover.handlers)
        return;
    // The new state is stored before the handlers run, and `under` is a copy that their calls
    // cannot change.
    std::exchange(state.hover, under).Send(&PointerHandler::OnPointerExit, event);
    under.Send(&PointerHandler::OnPointerEnter, event);
}

} // namespace

Vec2 PointerEvent::PositionIn(const Node& node) const
{
    return Canvas::ScreenToLocal(node, position).value_or(Vec2(0));
}

Ref<Node> Pointer::Selected()
{
    const Ref<Node>& selected = State().selected;
    // A hidden selection is reported as none but stays stored, so it counts again once its node is
    // shown.
    return selected && selected->IsActiveInHierarchy() ? selected : nullptr;
}

void Pointer::Select(Node* node)
{
    // Stored before OnDeselect runs, so a handler that asks for the selection sees the new one.
    const Ref<Node> previous = std::exchange(State().selected, node);
    if (previous == node)
        return;
    // The node and the component count are read afresh on each pass, because OnDeselect may
    // destroy the node or change its components.
    for (size_t i = 0; previous && i < previous->Components().size(); ++i) {
        Component& component = *previous->Components()[i];
        if (auto* handler = dynamic_cast<PointerHandler*>(&component); handler && component.IsRunning())
            Guarded(component.TypeName(), [&] { handler->OnDeselect(); });
    }
}

Ref<Node> Pointer::LastPressed()
{
    return State().lastPressed;
}

Ref<Node> Pointer::TapTarget(Vec2 screenPoint)
{
    const PointerEvent event = EventAt(screenPoint);
    const Ref<Node> clicked = Bubble(Gesture::Click, event).node;
    return clicked ? clicked : Bubble(Gesture::Press, event).node;
}

bool Pointer::WouldReact(const Node& control, Vec2 screenPoint)
{
    const PointerEvent event = EventAt(screenPoint);
    return std::ranges::any_of(std::array{Gesture::Press, Gesture::Click}, [&](Gesture gesture) {
        const Takers takers = Bubble(gesture, event).Reacting();
        return takers.node == &control && !takers.handlers.empty();
    });
}

void Pointer::Update()
{
    // Touches come before hover, so that a drag that ends in this frame no longer suppresses it.
    for (const Touch& touch : Input::Touches())
        Route(touch);
    if (Input::Wheel() != Vec2(0))
        RouteWheel();
    RouteHover();
}
