/*
 * Turns a time into a loop number and an eased progress, shows that, and raises callbacks around
 * it. Advance, Complete and a parent sequence all come in through Seek, which leads to PlayTo and
 * ShowInLoop. A callback may end the motion at many points, so later steps ask again whether it is
 * alive. End is the one way out and takes effect once.
 */
#include "engine/motion/Motion.h"

#include "engine/motion/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Six sixtieths must count as a tenth of a second.
constexpr double roundingAllowance = 1e-5;

} // namespace

void Motion::Listen(Moment moment, const Object* owner, Action action)
{
    if (action)
        callbacks.push_back({moment, owner, std::make_shared<Action>(std::move(action))});
}

double Motion::Duration() const
{
    return loops < 0 && length > 0 ? std::numeric_limits<double>::infinity() : delay + length * loops;
}

bool Motion::IsAlive() const
{
    return !ended && std::ranges::all_of(owners, &Ref<const Object>::IsAlive) && (!sequence || sequence->IsAlive());
}

void Motion::FollowOwners()
{
    if (!IsAlive())
        return Kill();
    for (size_t i = 0; i < callbacks.size(); ++i)
        if (!callbacks[i].owner.IsAlive())
            std::exchange(callbacks[i].action, nullptr);
}

void Motion::Seek(double time)
{
    if (!IsAlive())
        return Kill();
    if (time < delay - roundingAllowance) {
        if (std::exchange(position, std::nullopt)) {
            // In loop 0 a yoyo runs forwards, so fraction 0 is its start.
            loop = 0;
            ShowInLoop(0);
            Rewind();
        }
        return;
    }

    const bool atEnd = time >= Duration() - roundingAllowance;
    // Past the end the position no longer changes, so a finished step that its sequence seeks
    // again returns below.
    const double newPosition = std::max((atEnd ? Duration() : time) - delay, 0.0);
    if (std::exchange(position, newPosition) == newPosition && !completing)
        return;
    if (!std::exchange(started, true))
        Raise(Moment::Start);
    PlayTo(atEnd ? length * loops : newPosition);
    if (IsAlive())
        Raise(Moment::Update);

    // A step of a looping sequence is kept for the next pass instead of ending.
    if (atEnd && MayPlayAgain() && !completing)
        Raise(Moment::Complete);
    else if (atEnd)
        End(true);
}

void Motion::PlayTo(double time)
{
    if (length <= 0)
        return ShowInLoop(1);
    const bool atEnd = loops > 0 && time >= length * loops;
    // With length 2 and 3 loops, time 5 is loop 2 at 0.5; time 6 stays in loop 2 at 1 instead of
    // opening a loop 3.
    const int newLoop = atEnd ? loops - 1 : int(time / length);
    while (loop < newLoop && !ended) {
        ShowInLoop(1);
        ++loop;
        // A backwards loop starts where the last one stopped; a forwards one starts afresh.
        if (!RunsBackwards())
            Rewind();
    }
    loop = newLoop;
    ShowInLoop(atEnd ? 1 : time / length - loop);
}

void Motion::ShowInLoop(double fraction)
{
    if (!IsAlive())
        return Kill();
    try {
        Show(Eased(ease, float(RunsBackwards() ? 1 - fraction : fraction)));
    } catch (const std::exception& error) {
        Log::Error("tween: {}", error.what());
        Kill();
    }
}

void Motion::Complete()
{
    if (std::exchange(completing, true))
        return;
    // In the third loop `loop` is 2, so the count becomes 3 and Duration finite.
    if (loops < 0)
        loops = loop + 1;
    Seek(Duration());
}

void Motion::Raise(Moment moment)
{
    for (size_t i = 0; i < callbacks.size(); ++i) {
        if (callbacks[i].moment != moment || !callbacks[i].owner.IsAlive())
            continue;
        // Held here, as it may end the tween.
        const auto action = callbacks[i].action;
        if (!Tweener::Current().IsClosed())
            Guarded("tween callback", *action);
    }
}

void Motion::End(bool completed)
{
    // Set before any callback runs, so that a Kill from inside one returns here.
    if (std::exchange(ended, true))
        return;
    sequence = nullptr;
    Release();
    if (completed)
        Raise(Moment::Complete);
    Raise(Moment::End);
    std::exchange(callbacks, {});
}
