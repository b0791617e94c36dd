/*
 * Runs routines as coroutines that are resumed from the scheduler. Start runs a routine up to its
 * first wait, where the awaiter notes the deadline and which coroutine to resume. Nested routines
 * share one RunningRoutine: awaiting one enters it directly, and its end goes back to the one that
 * waited. An exception travels outwards the same way, and what leaves the outermost is thrown
 * inside Guarded.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

#include <optional>

struct RunningRoutine {
    // A coroutine must not be destroyed while it runs, so then only the flag is set, and Resume
    // calls this again once control is back.
    void Stop()
    {
        stopped = true;
        // Taken out first, as its guards may stop it again.
        if (!executing)
            std::exchange(outermost, std::nullopt);
    }

    std::optional<Routine> outermost;
    std::coroutine_handle<> innermost;
    Ref<Component> owner;
    Wait::Kind waitingFor = Wait::Kind::Real;
    double deadline = 0, length = 0;
    // How late the last wait ended. The next one is shortened by it, so that a loop of waits does not drift.
    double lateness = 0;
    uint64_t suspendedInFrame = 0;
    bool executing = false, stopped = false;
};

namespace {

// Sixty sixtieths must count as a second.
constexpr double roundingAllowance = 1e-6;

double NowFor(Wait::Kind kind)
{
    return kind == Wait::Kind::Scaled ? Time::Now() : Time::RealNow();
}

} // namespace

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle waiting) const
{
    RunningRoutine& run = *waiting.promise().run;
    if (inner) {
        inner.promise().run = &run;
        inner.promise().outer = waiting;
        return inner;
    }
    // A Seconds(1) due at 1.0 but resumed at 1.02 leaves 0.02, so a following Seconds(1) ends at
    // 2.0 and not at 2.02. Lateness on one clock means nothing on the other, so the kinds must
    // match.
    const bool chained = wait.seconds > 0 && wait.kind == run.waitingFor;
    run.deadline = NowFor(wait.kind) + wait.seconds - (chained ? run.lateness : 0);
    run.length = wait.seconds;
    run.waitingFor = wait.kind;
    run.suspendedInFrame = Time::Frame();
    run.innermost = waiting;
    return std::noop_coroutine();
}

void Routine::Awaiter::await_resume() const
{
    if (inner && inner.promise().error)
        std::rethrow_exception(inner.promise().error);
}

bool RoutineHandle::IsRunning() const
{
    const auto running = run.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop()
{
    if (const auto running = run.lock())
        running->Stop();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    const auto run = std::make_shared<RunningRoutine>();
    routine.handle.promise().run = run.get();
    run->innermost = routine.handle;
    run->outermost.emplace(std::move(routine));
    run->owner = owner;
    // With an inactive owner the routine still runs to its first wait, and Resume then destroys
    // it.
    run->stopped = owner.IsDestroyed() || !owner.GetNode().IsActiveInHierarchy();
    routines.push_back(run);
    Resume(*run);

    RoutineHandle handle;
    handle.run = run;
    return handle;
}

void RoutineScheduler::StopAllOf(const Component* owner)
{
    // What a stopped routine undoes may start others; those stay.
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (!owner || routines[i]->owner == owner)
            routines[i]->Stop();
}

void RoutineScheduler::ResumeDue()
{
    for (size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& run = *routines[i];
        // The size is read anew each round, so routines started during the pass are met too; the
        // frame check keeps them from being resumed in the frame they began to wait.
        if (run.stopped || run.waitingFor == Wait::Kind::EndOfFrame || run.suspendedInFrame == Time::Frame())
            continue;
        const double lateness = NowFor(run.waitingFor) - run.deadline;
        if (lateness < -roundingAllowance)
            continue;
        // Capped at the wait's own length: a wait of 0.1 that ends 5 late passes on only 0.1, so a
        // long stall does not cause a burst of catching up.
        run.lateness = std::min(lateness, run.length);
        Resume(run);
    }
}

void RoutineScheduler::ResumeAtEndOfFrame()
{
    // The count is fixed, so a routine started here waits for the next frame's end.
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (!routines[i]->stopped && routines[i]->waitingFor == Wait::Kind::EndOfFrame)
            Resume(*routines[i]);
    // Entries are removed only here, after the loop, so the indices of the other passes hold.
    std::erase_if(routines, [](const auto& run) { return run->stopped; });
}

void RoutineScheduler::Resume(RunningRoutine& run)
{
    run.executing = true;
    run.innermost.resume();
    run.executing = false;

    const Routine::Handle outermost = run.outermost->handle;
    if (const auto error = outermost.promise().error)
        Guarded(run.owner ? run.owner->TypeName() : "routine", [&] { std::rethrow_exception(error); });
    if (run.stopped || outermost.done())
        run.Stop();
}
