#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Routine.h"

#include <variant>

class Graphic;
class Motion;
class Node;
class OpacityGroup;
class Text;

using TweenId = std::variant<int, std::string>;

enum class Loop { Restart, Yoyo };

// What tweens and sequences have in common. A handle keeps nothing running, may be thrown away, and does nothing once
// its tween has ended. A callback is dropped when its owner is destroyed; when a tween ends, all of its callbacks are,
// with whatever they captured. Callbacks may start and end tweens, their own included.
template <class Self>
class TweenHandle {
public:
    static constexpr int forever = -1;

    Self SetEase(Ease ease) const;
    Self SetDelay(float seconds) const;
    // Each way of a yoyo counts as one loop.
    Self SetLoops(int count, Loop kind = Loop::Restart) const;
    // It ignores the game's speed. A sequence's steps follow the sequence's clock.
    Self RealTime(bool real = true) const;
    Self SetId(TweenId id) const;
    // It is killed when this is destroyed.
    Self SetOwner(Ref<const Object> owner) const;
    // Like SetOwner, and KillAllOf and CompleteAllOf now find it under this object instead of what it changes.
    Self SetTarget(Ref<const Object> target) const;

    // After the delay, just before the start value is read.
    Self OnStart(const Object* owner, Action action) const;
    Self OnUpdate(const Object* owner, Action action) const;
    // Not when it is killed.
    Self OnComplete(const Object* owner, Action action) const;
    // Exactly once, however it ends: after OnComplete, inside Kill, or at the first update after its target or owner is
    // destroyed; at once if it is over already. Not when the engine is torn down. To hear of a panel's destruction,
    // give the callback an owner that outlives the panel.
    Self OnEnd(const Object* owner, Action action) const;

    bool IsActive() const;
    // Leaves things as they are.
    void Kill() const;
    // Jumps to the end, running the callbacks on the way. An endless tween ends with its current loop.
    void Complete() const;
    // For `co_await`. The routine goes on after the tween's own callbacks, in the next frame.
    Routine UntilEnded() const;

protected:
    friend class TweenSequence;

    template <class Change>
    Self With(Change change) const;

    std::weak_ptr<Motion> motion;
};

// Changes something over time, also while it is hidden:
//
//     Tween::Scale(node, 1.1f, 0.1f).SetEase(Ease::OutSine).RealTime().OnComplete(this, [this] { Close(); });
//
// It begins at the next tween update, from the value that it finds then, in scaled time and with the ease OutQuad. Its
// target is the first argument, and it is killed when that is destroyed.
class Tween : public TweenHandle<Tween> {
public:
    // Takes how far the tween has come: 0 to 1, and beyond with an ease that overshoots.
    using Setter = std::function<void(float)>;

    Tween() = default;
    explicit Tween(std::weak_ptr<Motion> started) { motion = std::move(started); }

    // In world space.
    static Tween Move(Ref<Node> node, Vec3 to, float seconds);
    static Tween MoveX(Ref<Node> node, float to, float seconds);
    static Tween MoveY(Ref<Node> node, float to, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
    static Tween MoveLocalX(Ref<Node> node, float to, float seconds);
    static Tween MoveLocalY(Ref<Node> node, float to, float seconds);
    static Tween MoveAnchored(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveAnchoredX(Ref<Node> node, float to, float seconds);
    static Tween MoveAnchoredY(Ref<Node> node, float to, float seconds);

    static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    static Tween Size(Ref<Node> node, Vec2 to, float seconds);
    // To a local rotation, the short way round.
    static Tween Rotate(Ref<Node> node, Vec3 toDegrees, float seconds);
    // About its own axes by the whole of these angles, which may be a full turn or more.
    static Tween RotateBy(Ref<Node> node, Vec3 degrees, float seconds);

    static Tween Fade(Ref<Graphic> graphic, float toAlpha, float seconds);
    static Tween Fade(Ref<OpacityGroup> group, float toAlpha, float seconds);
    static Tween Recolor(Ref<Graphic> graphic, Color to, float seconds);
    // From empty to the whole of `words`, a character at a time, keeping markup whole.
    static Tween Type(Ref<Text> text, std::string words, float seconds);

    static Tween Number(const Object* owner, double from, double to, float seconds, std::function<void(double)> set);
    // Anything else: `begin` reads the start value and answers the setter.
    static Tween Custom(Ref<const Object> target, float seconds, std::function<Setter()> begin);
    // Changes nothing and has no target.
    static Tween Delay(float seconds);

    // These also reach the steps of sequences, which go on without them.
    static void KillAllOf(Ref<const Object> target);
    static void CompleteAllOf(Ref<const Object> target);
    static void KillById(const TweenId& id);
    static void CompleteById(const TweenId& id);
    static bool IsTweening(Ref<const Object> target);
};

// Tweens and callbacks on one time line, with the ease Linear. It begins at the next tween update, where an empty one
// completes. Give a step its delay and loops before adding it. A step that is killed, or whose target is gone, is
// skipped; killing the sequence kills its steps.
class TweenSequence : public TweenHandle<TweenSequence> {
public:
    // A default-constructed one is an empty handle.
    static TweenSequence Create();

    // After everything so far.
    TweenSequence Append(Tween step) const;
    TweenSequence AppendInterval(float seconds) const { return Append(Tween::Delay(seconds)); }
    TweenSequence AppendCallback(const Object* owner, Action action) const;
    // Together with the step appended last.
    TweenSequence Join(Tween step) const;
    TweenSequence Insert(float atSeconds, Tween step) const;
    TweenSequence InsertCallback(float atSeconds, const Object* owner, Action action) const;

    operator Tween() const { return Tween(motion); }

private:
    template <class Place>
    TweenSequence Add(const Tween& step, Place place) const;
};
