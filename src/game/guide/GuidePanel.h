#pragma once

#include "game/guide/GuideManager.h"
#include "game/ui/UIBase.h"

#include <functional>
#include <optional>
#include <string>

class HollowOutMask;

// How a hint comes: the first of a guide flies in, later ones are placed at once; both type in half a second, a slow
// one in a whole second.
enum class HintStyle { FlyIn, Placed, SlowPlaced, SlowFlyIn };

// What every guide's panel is made of. Its root covers the screen with a picture that catches every touch; over it lie
// copies of the real controls that the player is to press, a ring and a finger that point at them, and a hint bubble.
// A press on a copy runs the step, which does what the real control would have done. A reading step has nothing to
// press: the first press anywhere, or six seconds, moves it on.
class GuidePanel : public UIBase {
public:
    void Fields(FieldList& fields) override;

    Ref<Node> hint, finger, circle;
    // The mask with one hole, for the guides that open a region of a real panel.
    Ref<HollowOutMask> hollowout;

    bool IsReading() const { return reading.has_value(); }
    // What the ring was last put on.
    const Ref<Node>& PointedAt() const { return pointedAt; }
    // A reading step whose hint is up, which the next press moves on.
    bool CanSkip() const { return reading && *reading->canSkip; }

protected:
    void OnCreate() override;
    // A guide overrides OnStart with its first step, which runs when the panel first shows.
    void Update() override;

    // A copy of a real control, on this panel over the control, with its size.
    Ref<Node> Copy(const Node& real);
    // Places a node of this panel over a real control, with its size.
    void LayOver(Node& node, const Node& real) const;
    // The copy's button does `handler` and nothing else, and takes presses whatever the original's state. With `untag`
    // the press effect of the panels is left off it.
    Button& OnPress(Node& button, Action handler, bool untag = true);
    // The copy of a control, or of a button inside a copied item, found by name.
    static Node& Part(const Node& copy, std::string_view name);
    // Destroys a copy that the panel placed, if it is still there, and forgets it.
    static void Drop(Ref<Node>& copy);
    // Hands a press on a copy to the real control: the copy and the pointers go (the ring stays with `keepRing`),
    // `real` does what the control does, which may open a panel over this one, and this panel comes back on top.
    void PassOn(Ref<Node>& copy, const Action& real, bool keepRing = false);
    // The same, and `next` runs once `settle` seconds of real time have let the opened panel lay itself out.
    void PassOn(Ref<Node>& copy, const Action& real, float settle, Action next, bool keepRing = false);
    // Runs `step` after `seconds` of real time, unless this panel has gone by then.
    void After(float seconds, Action step);
    // Waits until `ready`, testing every tenth of a second of real time. After `seconds` without it the guide gives up
    // as Abandon does, for `why`: the caller goes on only if `ready` holds.
    Routine AwaitReady(std::function<bool()> ready, double seconds, std::string why);

    // The ring on the middle of the target, and the finger tapping (or sliding) below it. A ring that would stick out
    // of the screen, at a control in its corner, is made smaller to stay whole.
    void PointAt(const Node& target, Vec2 ringOffset = {0, 0}, bool tapping = true);
    // A hint of the localised text of `key` at the ring, or at `place`, moved by `offset` in canvas units. It covers
    // neither the ring nor the finger, nor what `clearOf` names.
    void Say(std::string_view key, Vec2 offset, HintStyle style, Action onFinish = {},
             std::initializer_list<const Node*> clearOf = {});
    void SayAt(const Node& place, std::string_view key, Vec2 offset, HintStyle style, Action onFinish = {},
               std::initializer_list<const Node*> clearOf = {});
    // The same with a text that is already in the player's language.
    void SayTextAt(const Node& place, std::string text, Vec2 offset, HintStyle style, Action onFinish = {},
                   std::initializer_list<const Node*> clearOf = {});
    // Puts `text` in the hint that shows, at once.
    void Reword(const std::string& text);
    // Starts the finger's motion again, in step with a finished hint.
    void RestartTapping();
    // Hides the hint and the finger, and the ring too unless it is kept.
    void HidePointers(bool keepRing = false);
    // Draws this panel over every other, after a step has opened one.
    void Raise();
    // The picture that catches every touch outside the copies.
    void SetBlocking(bool blocks);
    // Lets touches reach the real panel only within `target`, or shuts the hole with none.
    void ShowHole(Ref<Node> target);
    void HideHole();

    // A reading step: `canSkip` is armed by the hint's end; then the first press anywhere, or six seconds of game
    // time, runs `next` once.
    void AwaitReading(bool& canSkip, Action next);
    // The same, for a step that goes on one way after a press and another after the six seconds.
    void AwaitReading(bool& canSkip, Action afterPress, Action afterTime);

    // Closes and destroys this panel and makes the next guide due.
    void EndGuide();
    // Closes and destroys this panel, for a guide that goes on elsewhere or has advanced already.
    void CloseGuide();
    // Gives up a step whose control is missing, so that the guide never leaves the game blocked.
    void Abandon(std::string_view why);

    static constexpr std::string_view readingTimer = "guide";
    static constexpr float readingSeconds = 6;

private:
    void FinishReading(bool pressed);
    void FitRing();

    struct Reading {
        bool* canSkip;
        Action afterPress, afterTime;
    };
    std::optional<Reading> reading;
    Ref<Node> pointedAt;
    // The ring's size in the template, which a step near the screen's edge may shrink.
    Vec2 ringSize{0};
};
