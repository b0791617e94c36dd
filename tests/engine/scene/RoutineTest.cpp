/*
 * Checks when coroutines started on a component advance, and what ends them. The fixture's
 * routines write to a shared trace, and guards inside them add an entry when a coroutine's frame
 * is destroyed, so one string shows both how far the steps got and the order of the clean-up. Time
 * moves only through Frames and Run, which makes the traces exact.
 */
#include "Probe.h"
#include "engine/scene/Time.h"

using testing::ElementsAre;

namespace {

struct Guard {
    ~Guard() { undo(); }

    Action undo;
};

class RoutineTest : public EngineTest {
protected:
    // Parameters are taken by value, because the coroutine goes on using them after the caller's
    // temporaries are gone.
    Routine After(Wait wait, Action action)
    {
        co_await wait;
        action();
    }
    Routine Inner(Action action)
    {
        const Guard guard{[this] { trace += "~inner "; }};
        trace += "inner ";
        co_await NextFrame();
        action();
        trace += "acted ";
        co_await NextFrame();
    }
    Routine Outer(Action action)
    {
        const Guard guard{[this] {
            trace += "~outer";
            // Stopping the routine while it is already being torn down has to be harmless and must
            // not run a guard twice.
            handle.Stop();
        }};
        co_await Inner(action);
        trace += "done ";
    }
    Routine Tick(Wait wait, int* count)
    {
        while (true) {
            co_await wait;
            ++*count;
        }
    }

    std::string trace;
    RoutineHandle handle;
    Ref<Probe> owner = AddProbe("owner");
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheCallAndNestedOnesReturn)
{
    handle = owner->StartRoutine(Outer([] {}));
    EXPECT_EQ(trace, "inner ");
    // Disabling the component does not stop its routine. The first frame adds "acted ", and the
    // second ends Inner and carries on in Outer at once, with no extra frame for the return.
    owner->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(trace, "inner acted ~inner done ~outer");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, HoweverItIsEndedItsGuardsRunOnce)
{
    const Action endings[] = {[&] { owner->SetActive(false); }, [&] { owner->GetNode().Destroy(); },
                              [&] { owner->GetNode().DestroyNow(); }, [&] { owner->StopAllRoutines(); },
                              [&] { handle.Stop(); }};
    for (const Action& end : endings) {
        for (const bool fromInside : {false, true}) {
            trace.clear();
            owner = AddProbe("owner");
            handle = owner->StartRoutine(Outer(end));
            // From inside, the ending is called by Inner itself during a frame; otherwise it comes
            // while Inner waits at its first co_await.
            fromInside ? Frames() : end();
            EXPECT_FALSE(handle.IsRunning());
            // Destroying the node has cleared the reference. In the other cases, activating the
            // owner again must not revive the routine.
            if (owner)
                owner->SetActive(true);
            Frames(3);
            // A step that ends its own routine still runs on to its next co_await, hence "acted ";
            // "done " never appears, and the inner guard runs before the outer one.
            EXPECT_EQ(trace, fromInside ? "inner acted ~inner ~outer" : "inner ~inner ~outer");
        }
    }
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsOwnRoutine)
{
    int ticks = 0;
    owner->StartRoutine(Outer([] { throw std::runtime_error("broken"); }));
    owner->StartRoutine(Tick(NextFrame(), &ticks));
    Frames(3);
    EXPECT_EQ(trace, "inner ~inner ~outer");
    EXPECT_EQ(ticks, 3);
    // The error is logged under the type name of the component that ran the routine.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe: broken"));
}

TEST_F(RoutineTest, ATimerThatOutlivesItsOwnerDoesNothing)
{
    Probe& panel = AddProbe("panel");
    // The lambda refers to a panel that is gone when the timer fires, so WhileAlive has to skip
    // the call; the routine itself still runs to its end.
    handle = owner->StartRoutine(After(Seconds(1), WhileAlive(&panel, [&] { trace += panel.GetNode().name; })));
    panel.GetNode().Destroy();
    Run(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(trace, "");
}

TEST_F(RoutineTest, WaitsDoNotDriftAndOnlyRealOnesPassAtScaleZero)
{
    int scaled = 0, real = 0;
    owner->StartRoutine(Tick(Seconds(0.04), &scaled));
    owner->StartRoutine(Tick(RealSeconds(1), &real));
    Run(40);
    // 40 / 0.04 = 1000, so the part of a frame by which a wait overshoots has to count towards the
    // next one. At 60 frames a second, say, 0.04 s is 2.4 frames, and rounding each wait up to 3
    // would give just 800.
    EXPECT_EQ(scaled, 1000);
    Time::SetScale(0);
    Run(2);
    EXPECT_EQ(scaled, 1000);
    EXPECT_EQ(real, 42);
}

TEST_F(RoutineTest, StartedInAnUpdateItWaitsForTheFramesEndOrTheNextFrame)
{
    Probe::On("owner.update", [&] {
        owner->StartRoutine(After(NextFrame(), [&] { trace += "next"; }));
        owner->StartRoutine(After(EndOfFrame(), [&] { trace += "end "; }));
    });
    Probe::On("owner.late", [&] { trace += "late "; });
    Frames();
    EXPECT_EQ(trace, "late end ");
    Frames();
    // Both plans were used up in the first frame, so the second adds nothing but "next".
    EXPECT_EQ(trace, "late end next");
}

} // namespace
