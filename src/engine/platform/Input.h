#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <string_view>

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen. The left mouse button is finger 0.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    // In screen points; `delta` is the movement since the last frame.
    Vec2 position{0}, delta{0};
    // It ended without being lifted, which is no click.
    bool cancelled = false;
};

// One thing done on the keyboard. Exactly one of `key` and `text` is set.
struct Keystroke {
    // A key pressed or repeating: "A", "1", "Escape", "Return", "Backspace", "Delete", "Left", "Home", "F1" ...
    std::string key;
    // UTF-8 that was typed, or that an input method finished.
    std::string text;
    bool control = false, shift = false, repeat = false;
};

// What the player does in this frame, whatever lies under the pointer. The window or the driver feeds it, and what is
// fed shows from the next frame on.
class Input {
public:
    // A touch is still here in the frame in which it ends. It never begins and ends in the same frame.
    static std::span<const Touch> Touches();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    // Where the mouse or finger 0 was last seen, pressed or not.
    static Vec2 PointerPosition();
    // Notches turned in this frame; positive y is away from the player.
    static Vec2 Wheel();

    static bool KeyPressed(std::string_view key);
    static std::span<const Keystroke> Keystrokes();
    // What an input method is still composing.
    static const std::string& Composition();
    // A text field has the keyboard: the window turns input methods on and puts their list beside `caretArea`.
    static void BeginTyping(const Rect& caretArea);
    static void EndTyping();
    // The caret's area while a text field has the keyboard, else null.
    static const Rect* TypingArea();

    static void FeedPress(int touch, Vec2 position);
    static void FeedMove(int touch, Vec2 position);
    static void FeedRelease(int touch, Vec2 position);
    // Ends every held touch as cancelled, for when the window loses the focus and will not hear of the release.
    static void FeedCancel();
    static void FeedWheel(Vec2 notches);
    static void FeedKeystroke(Keystroke keystroke);
    static void FeedComposition(std::string text);

    // Turns what was fed into the state of a new frame.
    static void BeginFrame();
};
