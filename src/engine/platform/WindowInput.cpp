/*
 * Feed takes SDL events one at a time and passes them to Input: the left button as touch 0, each
 * finger as the touch of its slot in `fingers`, and keys, typed text and compositions as
 * keystrokes or composition text. Positions become shares of the window first and then Screen
 * points, so mouse and fingers meet in ScreenPoint. FollowTyping goes the other way, from the area
 * that Input wants typed in to SDL's text input.
 */
#include "engine/platform/WindowInput.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>
#include <algorithm>

namespace {

// From shares of the window, measured from its top left corner.
Vec2 ScreenPoint(Vec2 share)
{
    // SDL counts y downwards and Screen upwards, hence the flip: a share of (0.25, 0.25) on a
    // screen of 800x600 is (200, 450).
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size());
}

void FeedKey(const SDL_KeyboardEvent& event)
{
    // Enter on the keypad takes the name of the Return key, so both feed the same keystroke.
    const std::string key =
        SDL_GetKeyName(event.keysym.sym == SDLK_KP_ENTER ? SDL_Keycode{SDLK_RETURN} : event.keysym.sym);
    // SDL names a key that it does not know with an empty string.
    if (!key.empty())
        Input::FeedKeystroke({.key = key,
                              .control = (event.keysym.mod & KMOD_CTRL) != 0,
                              .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                              .repeat = event.repeat != 0});
}

} // namespace

void WindowInput::SetHints()
{
    // Without these two a finger would arrive a second time as a mouse, and a mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then come as SDL_TEXTEDITING_EXT, which Feed has to handle beside the
    // plain event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

void WindowInput::Feed(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPress(0, MousePoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedRelease(0, MousePoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: Input::FeedMove(0, MousePoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: FeedFinger(event.tfinger); break;
    case SDL_KEYDOWN: FeedKey(event.key); break;
    case SDL_TEXTINPUT:
        // Committed text replaces the composition, so that is emptied before the text goes in.
        Input::FeedComposition("");
        Input::FeedKeystroke({.text = event.text.text});
        break;
    case SDL_TEXTEDITING: Input::FeedComposition(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
        Input::FeedComposition(event.editExt.text);
        // SDL leaves this text to the receiver to free, so such an event can be fed only once.
        SDL_free(event.editExt.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
            event.window.event == SDL_WINDOWEVENT_HIDDEN) {
            // The releases may never reach a window that has lost focus. With the slots gone too,
            // a finger that is still down is ignored until it is pressed anew.
            Input::FeedCancel();
            fingers.clear();
        }
        break;
    }
}

void WindowInput::FollowTyping()
{
    const Rect* area = Input::TypingArea();
    if (!area) {
        if (SDL_IsTextInputActive())
            SDL_StopTextInput();
        // Forgetting the area makes the next typing send its rectangle to SDL even if it is the
        // same one.
        typingArea.reset();
        return;
    }
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    if (typingArea == *area)
        return;
    typingArea = *area;
    const Vec2 scale = windowSize / Vec2(Screen::Size());
    // The top edge is `max.y` here but the smaller y in SDL. With a screen 1200 high, a window 600
    // high and a `max.y` of 1000, the corner is at (1200 - 1000) * 0.5 = 100.
    const glm::ivec2 corner = Vec2(area->min.x, Screen::Height() - area->max.y) * scale;
    const glm::ivec2 size = area->Size() * scale;
    const SDL_Rect caret{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&caret);
}

Vec2 WindowInput::MousePoint(int x, int y) const
{
    // The half aims at the middle of the unit: across a width of 100, x runs from 0.005 to 0.995
    // and touches neither edge.
    return ScreenPoint((Vec2(x, y) + 0.5f) / windowSize);
}

void WindowInput::FeedFinger(const SDL_TouchFingerEvent& event)
{
    // A touchpad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    // A finger keeps its slot while it is down. If A and B hold 0 and 1, and A lifts, the next
    // finger gets 0 and B remains 1.
    auto finger = std::ranges::find(fingers, std::optional<int64_t>(event.fingerId));
    if (finger == fingers.end()) {
        if (event.type != SDL_FINGERDOWN)
            return;
        finger = std::ranges::find(fingers, std::optional<int64_t>());
        // Growing the vector invalidates iterators, so the one that emplace returns is used from
        // here on.
        if (finger == fingers.end())
            finger = fingers.emplace(finger);
        *finger = event.fingerId;
    }

    const auto touch = static_cast<int>(finger - fingers.begin());
    const Vec2 point = ScreenPoint({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        Input::FeedPress(touch, point);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::FeedMove(touch, point);
    } else {
        Input::FeedRelease(touch, point);
        // The slot is emptied, not erased, as erasing would renumber the fingers after it.
        finger->reset();
    }
}
