#pragma once

#include "engine/motion/Tween.h"

#include <optional>

// What a tween handle refers to: the timing, callbacks and ending that single tweens and sequences share.
// Whoever calls one holds a shared pointer to it meanwhile.
class Motion {
public:
    enum class Moment { Start, Update, Complete, End };

    virtual ~Motion() = default;

    void Listen(Moment moment, const Object* owner, Action action);
    // With its delay and every loop; infinite when it loops for ever.
    double Duration() const;
    bool HasEnded() const { return ended; }
    // Not ended, and nothing that it depends on is destroyed.
    bool IsAlive() const;

    // Kills it, or drops callbacks, for the owners that have been destroyed.
    void FollowOwners();
    void Advance(double seconds) { Seek(elapsed += seconds); }
    // Shows it as it is at this time since its delay began. Going back re-arms what going forward has run.
    void Seek(double time);
    void Complete();
    void Kill() { End(false); }

    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool realTime = false;
    std::optional<TweenId> id;
    Ref<const Object> target;
    std::vector<Ref<const Object>> owners;
    // The sequence that it is a step of, which does not end before it.
    const Motion* sequence = nullptr;

protected:
    virtual void Show(float progress) = 0;
    virtual void Rewind() {}
    // Lets go of all that it holds.
    virtual void Release() = 0;

    // Of one loop.
    double length = 0;

private:
    struct Callback {
        Moment moment;
        Ref<const Object> owner;
        std::shared_ptr<Action> action;
    };

    void PlayTo(double time);
    void ShowInLoop(double fraction);
    bool RunsBackwards() const { return loopKind == Loop::Yoyo && loop % 2 == 1; }
    bool MayPlayAgain() const { return sequence && (sequence->loops != 1 || sequence->MayPlayAgain()); }
    void Raise(Moment moment);
    void End(bool completed);

    std::vector<Callback> callbacks;
    double elapsed = 0;
    // Since the delay ended; none before that.
    std::optional<double> position;
    int loop = 0;
    bool started = false, completing = false, ended = false;
};
