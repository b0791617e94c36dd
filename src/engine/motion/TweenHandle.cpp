// What the handles of tweens and sequences pass on to their motions.

#include "engine/motion/SequenceMotion.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweener.h"

namespace {

// Null once it has ended.
std::shared_ptr<Motion> Reach(const std::weak_ptr<Motion>& handle)
{
    auto motion = handle.lock();
    // The weak pointer can still lock after the end, while someone else holds the motion, so
    // `ended` is asked as well.
    return motion && !motion->HasEnded() ? motion : nullptr;
}

// The handle is taken by value because the routine outlives this call, and it stays weak so that
// waiting does not keep the motion alive.
Routine WaitFor(std::weak_ptr<Motion> handle)
{
    while (Reach(handle) != nullptr)
        co_await NextFrame();
}

} // namespace

template <class Self>
template <class Change>
Self TweenHandle<Self>::With(Change change) const
{
    // A callback may overwrite this handle.
    Self self = static_cast<const Self&>(*this);
    // `reached` holds the motion while `change` runs, even if a callback ends it. On an ended
    // tween the change is skipped and the chain simply goes on.
    if (const auto reached = Reach(motion))
        change(*reached);
    return self;
}

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease) const
{
    return With([&](Motion& tween) { tween.ease = ease; });
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const
{
    // Written this way round, the test turns NaN into 0 as well as negative delays.
    return With([&](Motion& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int count, Loop kind) const
{
    return With([&](Motion& tween) {
        // Any negative count loops for ever.
        tween.loops = count == 0 ? 1 : count;
        tween.loopKind = kind;
    });
}

template <class Self>
Self TweenHandle<Self>::RealTime(bool real) const
{
    return With([&](Motion& tween) { tween.realTime = real; });
}

template <class Self>
Self TweenHandle<Self>::SetId(TweenId id) const
{
    return With([&](Motion& tween) { tween.id = std::move(id); });
}

template <class Self>
Self TweenHandle<Self>::SetOwner(Ref<const Object> owner) const
{
    return With([&](Motion& tween) { tween.owners.push_back(owner); });
}

template <class Self>
Self TweenHandle<Self>::SetTarget(Ref<const Object> target) const
{
    // Owners add up while the target is replaced. A move retargeted to a panel is found under the
    // panel, but still dies with the node that it moves.
    return SetOwner(target).With([&](Motion& tween) { tween.target = target; });
}

template <class Self>
Self TweenHandle<Self>::OnStart(const Object* owner, Action action) const
{
    return With([&](Motion& tween) { tween.Listen(Motion::Moment::Start, owner, std::move(action)); });
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(const Object* owner, Action action) const
{
    return With([&](Motion& tween) { tween.Listen(Motion::Moment::Update, owner, std::move(action)); });
}

template <class Self>
Self TweenHandle<Self>::OnComplete(const Object* owner, Action action) const
{
    return With([&](Motion& tween) { tween.Listen(Motion::Moment::Complete, owner, std::move(action)); });
}

template <class Self>
Self TweenHandle<Self>::OnEnd(const Object* owner, Action action) const
{
    // Tested first because With would silently drop the action of an ended tween.
    if (Reach(motion))
        return With([&](Motion& tween) { tween.Listen(Motion::Moment::End, owner, std::move(action)); });
    if (action && !Tweener::Current().IsClosed())
        Guarded("tween callback", WhileAlive(owner, std::move(action)));
    return {};
}

template <class Self>
bool TweenHandle<Self>::IsActive() const
{
    const auto reached = Reach(motion);
    // False as soon as an owner is destroyed, even before the next update has ended the tween.
    return reached && reached->IsAlive();
}

template <class Self>
void TweenHandle<Self>::Kill() const
{
    With([](Motion& tween) { tween.Kill(); });
}

template <class Self>
void TweenHandle<Self>::Complete() const
{
    With([](Motion& tween) { tween.Complete(); });
}

template <class Self>
Routine TweenHandle<Self>::UntilEnded() const
{
    return WaitFor(motion);
}

// The header only declares these methods, so both kinds of handle are instantiated here for the
// rest of the program to link to.
template class TweenHandle<Tween>;
template class TweenHandle<TweenSequence>;

TweenSequence TweenSequence::Create()
{
    TweenSequence sequence;
    // A TweenSequence is given no other kind of motion, which the cast in Add relies on.
    sequence.motion = Tweener::Current().Start(std::make_shared<SequenceMotion>());
    return sequence;
}

template <class Place>
TweenSequence TweenSequence::Add(const Tween& step, Place place) const
{
    const auto sequence = Reach(motion), added = Reach(step.motion);
    if (!sequence) {
        // The step was started when it was created and would otherwise play on its own.
        step.Kill();
        return {};
    }
    // A step that has already ended is left out, and the sequence stays as it was.
    if (added)
        place(static_cast<SequenceMotion&>(*sequence), added);
    return *this;
}

TweenSequence TweenSequence::Append(Tween step) const
{
    return Add(step, std::mem_fn(&SequenceMotion::Append));
}

TweenSequence TweenSequence::Join(Tween step) const
{
    // After steps of 1 and 2 seconds are appended, a joined step starts at 1, beside the second.
    // Before any Append it starts at 0.
    return Add(step, std::mem_fn(&SequenceMotion::Join));
}

TweenSequence TweenSequence::Insert(float atSeconds, Tween step) const
{
    return Add(step, [&](SequenceMotion& sequence, const auto& added) { sequence.Insert(atSeconds, added); });
}

TweenSequence TweenSequence::AppendCallback(const Object* owner, Action action) const
{
    // The callback is a step of no length, so the next Append starts at the same time but is
    // placed after it. If the sequence has ended, the delay is killed and the action never runs.
    return Append(Tween::Delay(0).OnComplete(owner, std::move(action)));
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, const Object* owner, Action action) const
{
    // A time past the end lengthens the sequence: at 5, one of 2 seconds comes to last 5. Where
    // Join places its step does not change.
    return Insert(atSeconds, Tween::Delay(0).OnComplete(owner, std::move(action)));
}
