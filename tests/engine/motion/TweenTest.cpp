/*
 * The tests check tweens, which move a property over time, and sequences, which arrange tweens and
 * callbacks on one timeline. Most let the engine run for a while and then compare the node's x
 * with a value worked out by hand, or the words that callbacks appended to a shared trace, whose
 * order shows the order of calls. Others cover what ends a tween early and what happens to its
 * callbacks then.
 */
#include "engine/motion/Tween.h"

#include "engine/scene/Time.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    // The word is held by value, so the action may outlive this call. Each one leaves a space
    // behind it, hence the trailing spaces in the expected traces.
    Action Note(std::string word)
    {
        return [this, word] { trace += word + " "; };
    }
    // With linear ease x is in proportion to the time passed, which keeps the expected values
    // simple.
    Tween Slide(float to, float seconds) { return Tween::MoveLocalX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node->LocalPosition().x; }

    Object game;
    Ref<Node> node = Node::Create("node");
    std::string trace;
};

TEST(Ease, EveryCurveJoinsItsEndsWithoutAJump)
{
    // Neighbouring thousandths, the last pair ending at 1, may differ by at most 0.02, which a
    // wrongly joined piece of a curve would exceed.
    for (const EnumMember& member : MembersOf(Ease()))
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(member.value), i / 1000.f), Eased(Ease(member.value), (i + 1) / 1000.f), 0.02)
                << member.identifier << " " << i;
    // Known points: 4 * 0.25³ = 0.0625, the overshoot of OutBack at its highest, and the bottom of
    // the first rebound of OutBounce.
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 0.001);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75, 0.001);
}

TEST_F(TweenTest, ItStartsAfterItsDelayFromTheValueFoundThenEvenWhenHidden)
{
    node->SetActive(false);
    const Tween tween = Tween::MoveLocalX(node, 110, 1).SetDelay(0.5f).OnComplete(&game, Note("done"));
    Run(0.25);
    // Moved during the delay, so the tween must start from 10 and not from 0. At 1 s in all it is
    // halfway, where the default ease gives 0.75: 10 + 100 * 0.75 = 85. The y of 7 must stay as it
    // is.
    node->SetLocalPosition({10, 7, 0});
    Run(0.75);
    EXPECT_NEAR(X(), 85, 0.01);
    Run(0.5);
    EXPECT_EQ(node->LocalPosition(), Vec3(110, 7, 0));
    EXPECT_FALSE(tween.IsActive());
    // On a tween that has ended, OnEnd still runs its callback, while Complete does not repeat
    // "done".
    tween.SetLoops(2).OnEnd(&game, Note("over")).Complete();
    EXPECT_EQ(trace, "done over ");
}

TEST_F(TweenTest, EachKindReachesItsOwnProperty)
{
    Node& child = Build("{anchor: right, OpacityGroup: {}, Text: {}}", &Build("{size: 100, scale: 2}"));
    const Ref<Text> text = child.Get<Text>();
    double number = 0;
    Tween::Move(child, {20, 40, 0}, 1);
    Tween::Size(child, {8, 4}, 1);
    Tween::Rotate(child, {0, 350, 0}, 1).SetEase(Ease::Linear);
    Tween::RotateBy(node, {0, 0, -540}, 1).SetEase(Ease::Linear);
    Tween::Fade(child.Get<OpacityGroup>(), 0, 1);
    Tween::Fade(text, 0.5f, 1);
    Tween::Type(text, "兔<color=red>子们</color>好", 1).SetEase(Ease::Linear);
    Tween::Number(&game, 1, 1e300, 1, [&](double value) { number = value; });
    Run(0.5);
    // Rotate takes the short way, so 350 is reached as -10 and half of it is -5. RotateBy keeps
    // whole turns: half of -540 is -270, the same as 90.
    EXPECT_NEAR(ToEuler(child.LocalRotation()).y, -5, 0.01);
    EXPECT_NEAR(ToEuler(node->LocalRotation()).z, 90, 0.01);
    // Two of the four visible characters are shown. Tags do not count as characters, and the open
    // one is closed.
    EXPECT_EQ(text->GetText(), "兔<color=red>子</color>");
    Run(0.5);
    // Move takes a world position. The parent's scale of 2 makes (20, 40) local (10, 20), and the
    // right anchor of a parent 100 wide lies at 50, so x is 10 - 50 = -40.
    EXPECT_EQ(child.AnchoredPosition(), Vec2(-40, 20));
    EXPECT_EQ(child.Size(), Vec2(8, 4));
    EXPECT_EQ(child.Get<OpacityGroup>()->alpha, 0);
    EXPECT_EQ(text->GetColor().a, 0.5f);
    EXPECT_EQ(text->PlainText(), "兔子们好");
    EXPECT_EQ(number, 1e300);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunAtScaleZero)
{
    Time::SetScale(0);
    Slide(10, 1);
    // Real time set on the sequence holds for the tween inside it.
    TweenSequence::Create().RealTime().Append(Tween::Scale(node, 3, 1));
    Run(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node->Scale(), Vec3(3));
}

TEST_F(TweenTest, LoopsRestartOrComeBack)
{
    const Tween endless = Slide(100, 1).SetLoops(Tween::forever, Loop::Yoyo);
    Run(3.25);
    // The fourth lap runs back from 100 and is a quarter done.
    EXPECT_NEAR(X(), 75, 0.01);
    endless.Complete();
    EXPECT_EQ(X(), 0);

    for (const Loop kind : {Loop::Restart, Loop::Yoyo}) {
        trace.clear();
        node->SetLocalPosition({});
        TweenSequence::Create()
            .AppendCallback(&game, Note("go"))
            .Append(Slide(10, 0.5f).OnEnd(&game, Note("end")))
            .Append(Slide(110, 0.5f))
            .SetLoops(3, kind);
        Run(1.25);
        // The second lap is 0.25 s old. Restart is halfway from 0 to 10; Yoyo is halfway back from
        // 110 to 10.
        EXPECT_NEAR(X(), kind == Loop::Yoyo ? 60 : 5, 0.01);
        Run(1.75);
        EXPECT_EQ(X(), 110);
        // The inner slide's OnEnd is heard once for all three laps, not once in each.
        EXPECT_EQ(trace, kind == Loop::Yoyo ? "go go end " : "go go go end ");
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWhetherPlayedOrCompleted)
{
    for (const bool played : {true, false}) {
        trace.clear();
        // The timeline: a slide until 0.1 s, a pause until 0.2, a second slide until 0.3. The
        // joined sequence starts with that second slide and lasts until 0.4, so "last" waits for
        // it. InsertCallback takes a time from the start of the sequence.
        const TweenSequence sequence =
            TweenSequence::Create()
                .Append(Slide(10, 0.1f).OnComplete(&game, Note("first")))
                .AppendInterval(0.1f)
                .Append(Slide(20, 0.1f).OnStart(&game, [&] { trace += std::to_string(int(X())) + " "; }))
                .Join(TweenSequence::Create().AppendInterval(0.2f).AppendCallback(&game, Note("joined")))
                .InsertCallback(0.15f, &game, Note("inserted"))
                .AppendCallback(&game, Note("last"))
                .OnComplete(&game, Note("done"));
        // Complete must pass through the steps in the order of time, or the second slide would not
        // find x at 10 when it starts.
        played ? Run(0.4) : sequence.Complete();
        EXPECT_EQ(trace, "first inserted 10 joined last done ");
        EXPECT_EQ(X(), 20);
    }
    // Whatever followed an endless tween could never start, so a sequence refuses it.
    EXPECT_THROW(TweenSequence::Create().Append(Slide(1, 1).SetLoops(Tween::forever)), std::logic_error);
}

TEST_F(TweenTest, ASequenceCompletesWhenEmptyOrWithoutItsTargets)
{
    TweenSequence::Create().OnComplete(&game, Note("empty"));
    TweenSequence::Create()
        .Append(Slide(10, 1).OnComplete(&game, Note("slid")).OnEnd(&game, Note("skipped")))
        .AppendCallback(&game, Note("done"));
    // Even an empty sequence does not complete while it is being built, only once a frame runs.
    EXPECT_EQ(trace, "");
    Frames();
    // The slide loses its target and cannot complete, so OnEnd runs without OnComplete. The
    // sequence goes on to its next step all the same.
    node->DestroyNow();
    Run(1);
    EXPECT_EQ(trace, "empty skipped done ");
}

TEST_F(TweenTest, HoweverItEndsOnEndRunsOnceAndItsCapturesGo)
{
    Tween tween;
    Ref<Node> panel;
    // The first four endings complete the tween, the others cut it off. The actions hold
    // references, so each works on the tween, node and panel made for its own pass.
    const std::pair<Action, const char*> endings[] = {
        {[&] { Run(1); }, "done end "},
        {[&] { tween.Complete(); }, "done end "},
        {[&] { Tween::CompleteAllOf(node); }, "done end "},
        {[&] { Tween::CompleteById("id"); }, "done end "},
        {[&] { tween.Kill(); }, "end "},
        {[&] { Tween::KillAllOf(node); }, "end "},
        {[&] { Tween::KillById("id"); }, "end "},
        {[&] { TweenSequence::Create().AppendInterval(5).Append(tween).Kill(); }, "end "},
        {[&] { node->Destroy(), Frames(); }, "end "},
        {[&] { panel->DestroyNow(), Frames(); }, "end "},
    };
    const Tween bystander = Tween::Delay(100).SetId(1);
    for (const auto& [end, expected] : endings) {
        trace.clear();
        node = Node::Create("node");
        panel = Node::Create("panel");
        const auto captured = std::make_shared<int>();
        tween = Slide(10, 1).SetId("id").SetOwner(panel).OnUpdate(&game, [captured] {});
        // The second OnEnd must not replace the first, and its call to Complete, made while the
        // tween is ending, must not set off the callbacks again.
        tween.OnComplete(&game, Note("done")).OnEnd(&game, Note("end")).OnEnd(&game, [&] { tween.Complete(); });
        Frames();
        end();
        EXPECT_EQ(trace, expected);
        // Only the local pointer is left, so the tween has let go of the OnUpdate callback that
        // held the other copy.
        EXPECT_EQ(captured.use_count(), 1);
        Run(2);
        EXPECT_EQ(trace, expected);
    }
    // The bystander was given no target, and null must not match it.
    Tween::KillAllOf(nullptr);
    EXPECT_TRUE(bystander.IsActive());
}

TEST_F(TweenTest, ATweenOutlivesTheOwnerOfItsCallback)
{
    Node& panel = Node::Create("panel");
    const auto captured = std::make_shared<int>();
    // The callback refers to panel, so it must not run after panel, named as its owner, is
    // destroyed. The tween itself belongs to the node and carries on.
    Slide(10, 1).OnComplete(&panel, [&panel, captured] { ADD_FAILURE() << panel.name; });
    panel.Destroy();
    Frames();
    EXPECT_EQ(captured.use_count(), 1);
    Run(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, CallbacksMayEndAndStartTweensOrFail)
{
    const TweenSequence sequence = TweenSequence::Create().OnEnd(&game, Note("end"));
    // A callback that throws costs one logged error, and the sequence goes on to the next.
    sequence.AppendCallback(&game, [] { throw std::runtime_error("broken"); })
        .AppendCallback(&game,
                        [&] {
                            // Kills the sequence from within its own step and then adds many
                            // tweens while the engine is still going through them, so storage that
                            // grows meanwhile must not upset the pass.
                            sequence.Kill();
                            for (int i = 0; i < 100; ++i)
                                Slide(7, 0);
                        })
        .AppendCallback(&game, Note("never"));
    // The setter ends its own tween and then uses its capture. The string is long enough to live
    // on the heap in the usual libraries, so freeing the callback too early would show in a memory
    // checker.
    Tween::Number(&game, 0, 1, 1, [&, word = std::string(40, 'x')](double) {
        Tween::KillAllOf(&game);
        trace += word.substr(39);
    });
    Frames();
    // Tweens started during a frame first act in the next one.
    EXPECT_EQ(X(), 0);
    Frames();
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(trace, "end x");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(TweenTest, ARoutineGoesOnAfterTheTweensCallbacks)
{
    // The parameters are taken by value because the coroutine outlives the call; references to the
    // caller's temporaries would dangle after the first wait.
    const auto walk = [](Tween step, Action next) -> Routine {
        co_await step.UntilEnded();
        next();
    };
    node->Add<OpacityGroup>().StartRoutine(walk(Slide(1, 0.5f).OnComplete(&game, Note("arrived")), Note("next")));
    Run(0.6);
    EXPECT_EQ(trace, "arrived next ");
}

TEST(TweenTeardown, RunsNoCallback)
{
    Object game;
    int calls = 0;
    {
        // The engine ends in this inner scope, before the object and the counter that the
        // callbacks use.
        Engine engine;
        TweenSequence::Create().Append(Tween::Delay(1).OnEnd(&game, [&] { ++calls; })).OnEnd(&game, [&] { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

} // namespace
