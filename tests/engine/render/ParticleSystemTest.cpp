/*
 * Plays particle systems for set times and counts the living particles. One test restarts a burst
 * by hiding and showing its node, the other stops a loop and checks that the shared Random was
 * left untouched.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/platform/Random.h"
#include "support/EngineTest.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ShowingItAgainStartsItAfresh)
{
    Node& node = Build("ParticleSystem: {burst: 5, duration: 0.1, lifetime: 0.5}");
    ParticleSystem& system = *node.Get<ParticleSystem>();
    Run(0.3);
    EXPECT_EQ(system.Count(), 5);
    // 0.7 seconds in total is past the 0.1 of emitting plus the 0.5 of the last particle's life.
    Run(0.4);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_NEAR(system.PlayTime(), 0.7f, 0.01f);

    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(system.PlayTime(), 0);
    Frames();
    EXPECT_EQ(system.Count(), 5);
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndLeavesTheGamesRandomNumbersAlone)
{
    Random::Seed(1);
    // The value a fresh seed gives first. Any draw by the particles from Random would shift it.
    const float expected = Random::Value();
    Random::Seed(1);
    ParticleSystem& system = *Build("ParticleSystem: {loop: true, rate: 20, lifetime: 1}").Get<ParticleSystem>();
    Run(3);
    // 20 a second, each living one second, keeps about 20 alive.
    EXPECT_NEAR(system.Count(), 20, 1);
    system.Stop();
    Run(1.1);
    EXPECT_EQ(system.Count(), 0);
    EXPECT_EQ(Random::Value(), expected);
}

} // namespace
