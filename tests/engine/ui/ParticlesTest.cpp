/*
 * Runs particle effects on a stepped clock and checks their mesh and their number against simple
 * motion and emission sums.
 */
#include "engine/ui/Particles.h"

#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, ABurstFliesFallsShrinksFadesAndDies)
{
    Particles& particles = *Build(R"(
Particles: {burst: 3, duration: 0, lifetime: 2, speed: 100, direction: 0, spread: 0, gravity: [0, -200], size: 20,
            sizeOverLife: [1, 0], colors: ["#ff0000"], colorOverLife: ["#ffffff", "#ffffff00"]}
)")
                                .Get<Particles>();
    Run(1);
    ASSERT_EQ(particles.Mesh().quads.size(), 3u);
    const auto& corners = particles.Mesh().quads[0].corners;
    // After one second the centre is at x = 100 and the size has halved to 10, hence 95 and 105.
    // Gravity has pulled it down by 200 / 2 = 100, and half the size makes that -105.
    EXPECT_NEAR(corners[0].position.x, 95, 0.1);
    EXPECT_NEAR(corners[2].position.x, 105, 0.1);
    EXPECT_NEAR(corners[0].position.y, -105, 2);
    EXPECT_EQ(corners[0].color.WithAlpha(1), (Color{1, 0, 0}));
    EXPECT_NEAR(corners[0].color.a, 0.5, 0.01);
    Run(1.1);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_TRUE(particles.Mesh().quads.empty());
}

TEST_F(ParticlesTest, AStreamLoopsOnItsOwnClockAndLeavesTheGamesRandomAlone)
{
    Random::Seed(1);
    const float firstRoll = Random::Value();
    Random::Seed(1);
    Time::SetScale(0);
    Particles& real =
        *Build("Particles: {burst: 5, rate: 10, loop: true, lifetime: 9, realTime: true}").Get<Particles>();
    Particles& scaled = *Build("Particles: {rate: 10}").Get<Particles>();
    Run(2.55);
    // Bursts at 0, 1 and 2 seconds give 15 and the rate adds 25; a lifetime of 9 lets none die
    // meanwhile.
    EXPECT_EQ(real.Count(), 3 * 5 + 25);
    EXPECT_EQ(scaled.Count(), 0);
    EXPECT_EQ(Random::Value(), firstRoll);

    real.Stop();
    Run(1);
    // Stop ends the emission but leaves the living particles alone.
    EXPECT_EQ(real.Count(), 40);
    real.SetActive(false);
    real.SetActive(true);
    // Showing the node again drops the old particles and fires the burst at once, without a frame.
    EXPECT_EQ(real.Count(), 5);
}

} // namespace
