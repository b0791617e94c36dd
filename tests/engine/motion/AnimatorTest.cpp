/*
 * The tests drive the Animator of a doll by triggers and cross-fades and check the state it
 * reports and the pose it shows. The pose is read from a child node that follows the doll's hand
 * socket, so its position reveals both the clip's moment and the blend.
 */
#include "engine/motion/Animator.h"

#include "engine/scene/Time.h"
#include "support/ModelTest.h"

namespace {

class AnimatorTest : public ModelTest {
protected:
    // Comes before the two references below, which are taken from it.
    Node& doll =
        Build("{ModelRenderer: {model: Models/Doll}, Animator: , children: [{SocketFollower: {socket: hand}}]}");
    Animator& animator = *doll.Get<Animator>();
    Node& hand = doll.Child(0);
};

TEST_F(AnimatorTest, ATriggerFiresFromAnyStateAndRestartsItsClip)
{
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetTrigger("swing");
    Run(0.8);
    EXPECT_EQ(animator.StateName(), "Swing");
    // The swing lasts about one second. Without a restart it would be over at 1.6 s; with one it
    // is at 0.8 s, and ends during the next 0.3 s.
    animator.SetTrigger("swing");
    Run(0.8);
    EXPECT_EQ(animator.StateName(), "Swing");
    Run(0.3);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesChangeNothing)
{
    animator.SetTrigger("die");
    animator.SetTrigger("dance");
    animator.SetTrigger("");
    // A cross-fade to a known state would drop the waiting "die" trigger, but this unknown one
    // must leave it to fire.
    animator.CrossFade("Dance");
    animator.ResetTrigger("swing");
    Frames();
    EXPECT_EQ(animator.StateName(), "Die");
}

TEST_F(AnimatorTest, AWaitingTriggerIsDroppedByItsResetOrACrossFade)
{
    animator.SetTrigger("swing");
    animator.ResetTrigger("swing");
    Frames();
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetTrigger("swing");
    animator.CrossFade("Die");
    // The state changes at once, before any frame has run.
    EXPECT_EQ(animator.StateName(), "Die");
    Frames();
    EXPECT_EQ(animator.StateName(), "Die");
}

TEST_F(AnimatorTest, SpeedPersistsAndFollowsScaledTime)
{
    animator.speed = 2;
    animator.CrossFade("Die");
    animator.CrossFade("Swing");
    Time::SetScale(0.5f);
    // Speed 2 at time scale 0.5 over 0.5 s plays 0.5 s of the one-second swing.
    Run(0.5);
    EXPECT_NEAR(animator.Progress(), 0.5f, 0.01f);
}

TEST_F(AnimatorTest, AnInstantCrossFadeShowsTheGivenMomentAndASlowOneLeadsThere)
{
    doll.SetPosition({10, 0, 0});
    // Speed 0 holds the clip at its given moment, but the fade further down still advances.
    animator.speed = 0;
    animator.CrossFade("Swing", 0, 0.5f);
    Frames();
    EXPECT_THAT(hand.Position(), IsAt(Vec3(11, 1, 1)));

    animator.CrossFade("Idle", 1);
    Run(0.5);
    // The fade blends turns, not points: half of a quarter turn gives 1 - cos 45° = 0.293 and sin
    // 45° = 0.707, where a straight blend would give 0.5 and 0.5.
    EXPECT_THAT(hand.Position(), IsAt(Vec3(11, 0.293f, 0.707f)));
    Run(0.6);
    EXPECT_THAT(hand.Position(), IsAt(Vec3(11, 0, 0)));
}

TEST_F(AnimatorTest, ADeathHoldsItsLastFrameAndMovesOnlyTheModel)
{
    animator.CrossFade("Die");
    Run(3);
    EXPECT_EQ(animator.StateName(), "Die");
    EXPECT_THAT(hand.Position(), IsAt(Vec3(1, 0, -2)));
    EXPECT_THAT(doll.Position(), IsAt(Vec3(0)));
}

TEST_F(AnimatorTest, ItCanBeCalledBeforeItIsFirstShown)
{
    Node& pooled = Build("{active: false, ModelRenderer: {model: Models/Doll}, Animator: }");
    pooled.Get<Animator>()->CrossFade("Die");
    // Becoming active must not put the starting state in place of the one chosen while hidden.
    pooled.SetActive(true);
    EXPECT_EQ(pooled.Get<Animator>()->StateName(), "Die");
}

} // namespace
