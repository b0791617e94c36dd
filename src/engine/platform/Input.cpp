/*
 * Collects what the window or driver feeds between frames and turns it into a state that holds
 * still for one frame. The Feed methods only append to the fed half of InputState; BeginFrame
 * moves that into the visible half, which the queries read. Touch events go through Apply in
 * order, and the first one that must wait holds back those behind it until a later frame.
 */
#include "engine/platform/Input.h"

#include "engine/base/Service.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Cancel concerns all touches, so its id and position are left at their defaults and are not read.
struct TouchEvent {
    enum class Kind { Press, Move, Release, Cancel };

    Kind kind;
    int id = 0;
    Vec2 position{0};
};

// The first group of fields is what the game sees in this frame, the group named `fed` is what
// waits for the next BeginFrame.
struct InputState {
    std::vector<Touch> touches;
    Vec2 pointer{0}, wheel{0};
    std::vector<Keystroke> keystrokes;
    std::string composition;
    std::optional<Rect> typingArea;

    std::vector<TouchEvent> fedEvents;
    Vec2 fedWheel{0};
    std::vector<Keystroke> fedKeystrokes;
    std::string fedComposition;

    Touch* Find(int id)
    {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    // Answers false when the event must wait a frame, so that a press or a release is seen where it happened.
    bool Apply(const TouchEvent& event)
    {
        // This has to come before the id is looked at: a Cancel carries id 0 by default and would
        // otherwise move the pointer to the origin.
        if (event.kind == TouchEvent::Kind::Cancel)
            return CancelAll();
        Touch* touch = Find(event.id);
        // A press and release fed together thus spread over frames: Began in the first, Ended in
        // the second, gone in the third. A move right after a press waits too, so Began shows the
        // place of the press.
        if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended))
            return false;
        if (event.id == 0)
            pointer = event.position;
        // A move or release of an unknown finger is used up without effect, except that finger 0
        // has moved the pointer. That is how a mouse hovers.
        if (!touch) {
            if (event.kind == TouchEvent::Kind::Press)
                touches.push_back({.id = event.id, .position = event.position});
            return true;
        }
        // Several moves in one frame add up: from x 10 to 13 and then to 18 gives a delta of 8.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.kind == TouchEvent::Kind::Release)
            touch->phase = TouchPhase::Ended;
        else if (touch->delta != Vec2(0))
            touch->phase = TouchPhase::Moved;
        return true;
    }

    bool CancelAll()
    {
        // Touches that have just begun get their one frame as Began first, and the whole cancel
        // waits for that.
        if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0)
            return false;
        for (Touch& touch : touches) {
            // A touch that was properly released earlier in this frame remains a click; one
            // cancelled before stays cancelled.
            touch.cancelled = touch.phase != TouchPhase::Ended || touch.cancelled;
            touch.phase = TouchPhase::Ended;
        }
        return true;
    }
};

InputState& State()
{
    return Service<InputState>();
}

} // namespace

std::span<const Touch> Input::Touches()
{
    return State().touches;
}

bool Input::PointerPressed()
{
    const Touch* touch = State().Find(0);
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::PointerHeld()
{
    const Touch* touch = State().Find(0);
    return touch && touch->phase != TouchPhase::Ended;
}

bool Input::PointerReleased()
{
    const Touch* touch = State().Find(0);
    return touch && touch->phase == TouchPhase::Ended;
}

Vec2 Input::PointerPosition()
{
    return State().pointer;
}

Vec2 Input::Wheel()
{
    return State().wheel;
}

bool Input::KeyPressed(std::string_view key)
{
    return std::ranges::any_of(State().keystrokes,
                               [&](const Keystroke& stroke) { return !stroke.repeat && stroke.key == key; });
}

std::span<const Keystroke> Input::Keystrokes()
{
    return State().keystrokes;
}

const std::string& Input::Composition()
{
    return State().composition;
}

void Input::BeginTyping(const Rect& caretArea)
{
    State().typingArea = caretArea;
}

void Input::EndTyping()
{
    // The fed text is cleared as well, or the next BeginFrame would bring the composition back.
    InputState& state = State();
    state.typingArea.reset();
    state.composition.clear();
    state.fedComposition.clear();
}

const Rect* Input::TypingArea()
{
    const std::optional<Rect>& area = State().typingArea;
    return area ? &*area : nullptr;
}

void Input::FeedPress(int touch, Vec2 position)
{
    State().fedEvents.push_back({TouchEvent::Kind::Press, touch, position});
}

void Input::FeedMove(int touch, Vec2 position)
{
    State().fedEvents.push_back({TouchEvent::Kind::Move, touch, position});
}

void Input::FeedRelease(int touch, Vec2 position)
{
    State().fedEvents.push_back({TouchEvent::Kind::Release, touch, position});
}

void Input::FeedCancel()
{
    State().fedEvents.push_back({TouchEvent::Kind::Cancel});
}

void Input::FeedWheel(Vec2 notches)
{
    State().fedWheel += notches;
}

void Input::FeedKeystroke(Keystroke keystroke)
{
    State().fedKeystrokes.push_back(std::move(keystroke));
}

void Input::FeedComposition(std::string text)
{
    State().fedComposition = std::move(text);
}

void Input::BeginFrame()
{
    InputState& state = State();
    // Ended touches have had their frame and go first. The rest become Stationary before any event
    // is applied, since Apply refuses events for a touch that is still Began.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    // Stopping at the first event that waits keeps the order among all fingers, even if a later
    // event could have been applied now.
    auto waiting = state.fedEvents.begin();
    while (waiting != state.fedEvents.end() && state.Apply(*waiting))
        ++waiting;
    state.fedEvents.erase(state.fedEvents.begin(), waiting);

    state.wheel = std::exchange(state.fedWheel, Vec2(0));
    state.keystrokes = std::exchange(state.fedKeystrokes, {});
    // Copied and not emptied, unlike the wheel and keystrokes: a composition lasts until another
    // text is fed, which may be an empty one.
    state.composition = state.fedComposition;
}
