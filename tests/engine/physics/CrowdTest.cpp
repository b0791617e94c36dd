/*
 * Plays whole skirmishes on four wall layouts and judges how the crowd moves as a whole. Fight
 * runs one battle frame by frame, gathers extremes and counts into an Outcome, and leaves the
 * judging to the tests. A separate test takes one army out and lets the other cross the field by
 * its agents alone. Each run has an Engine and a Skirmish of its own, and the time limits rely on
 * Time::Now starting afresh with them.
 */
#include "support/EngineTest.h"
#include "support/Skirmish.h"

namespace {

struct Terrain {
    std::string name;
    std::vector<Rect> walls;
};

// Walls are pairs of lowest and highest corners in x and z. The second layout leaves one gap, from
// x = -2 to 2, the third two, from -10 to -7 and from 7 to 10. The order matters, as a test below
// picks the third by its index.
const Terrain terrains[] = {
    {"Plain", {}},
    {"Pass", {{{-30, -6}, {-2, -2}}, {{2, -6}, {30, -2}}}},
    {"River", {{{-30, -2}, {-10, 2}}, {{-7, -2}, {7, 2}}, {{10, -2}, {30, 2}}}},
    {"Forest", {{{-6, -5}, {-5, -4}}, {{-1, -3}, {0, -2}}, {{4, -6}, {5, -5}}, {{2, 1}, {3, 2}}, {{-4, 3}, {-3, 4}}}},
};

struct Outcome {
    bool ended = false;
    // Starts above any distance expected on the field, so the first one measured replaces it. With
    // no walls nearestWall stays 1000 and its check passes.
    float closest = 1000, nearestWall = 1000;
    // Frames in which someone moved, and those of them in which it went back on the frame before.
    int steps = 0, reversals = 0;
    // Holds armies[0] first, then armies[1]. A fighter that no longer runs keeps the last place
    // noted while it did.
    std::vector<Vec3> lastPositions;
};

Outcome Fight(const Terrain& terrain, double frameLength)
{
    Engine engine;
    Skirmish skirmish(terrain.walls);
    skirmish.Deploy(40, 10, 4);
    std::vector<Fighter*> all = skirmish.armies[0];
    all.insert(all.end(), skirmish.armies[1].begin(), skirmish.armies[1].end());

    Outcome outcome{.lastPositions = std::vector(all.size(), Vec3(0))};
    std::vector lastSteps(all.size(), Vec3(0));
    // The limit turns a fight that never finishes into ended == false instead of a test that
    // hangs.
    while (!outcome.ended && Time::Now() < 120) {
        engine.Frame(frameLength);
        for (size_t i = 0; i < all.size(); ++i) {
            if (!all[i]->IsRunning())
                continue;
            const Vec3 position = all[i]->Position();
            // The exchange stores the new position and hands back the old one, so both are dealt
            // with in one go.
            const Vec3 step = position - std::exchange(outcome.lastPositions[i], position);
            // Smaller steps count neither as walking nor as turning back, though they still become
            // the step that the next frame is compared with. In the first frame lastSteps is zero,
            // so the product is 0 and no reversal is counted.
            if (glm::length(step) > 0.005f) {
                ++outcome.steps;
                outcome.reversals += glm::dot(step, lastSteps[i]) < 0;
            }
            lastSteps[i] = step;
            // Looking only at lower indices measures each pair once a frame.
            for (size_t j = 0; j < i; ++j)
                if (all[j]->IsRunning())
                    outcome.closest = std::min(outcome.closest, glm::distance(position, all[j]->Position()));
            const Vec2 place(position.x, position.z);
            // Clamping gives the point of the wall nearest to the fighter, or the fighter's own
            // place, and so a distance of 0, when it is inside. From (0, -4) the wall ending at x
            // = -2 is 2 away.
            for (const Rect& wall : terrain.walls)
                outcome.nearestWall =
                    std::min(outcome.nearestWall, glm::distance(place, glm::clamp(place, wall.min, wall.max)));
        }
        for (const auto& army : skirmish.armies)
            outcome.ended |= std::ranges::none_of(army, &Fighter::IsRunning);
    }
    return outcome;
}

TEST(CrowdTest, ArmiesFightToTheEndWithoutPilingUpShakingOrEnteringWalls)
{
    for (const Terrain& terrain : terrains) {
        for (const double frameLength : {1.0 / 60, 1.0 / 15}) {
            SCOPED_TRACE(Format("{0} at {1} s a frame", terrain.name, frameLength));
            const Outcome outcome = Fight(terrain, frameLength);
            EXPECT_TRUE(outcome.ended);
            EXPECT_GT(outcome.closest, Skirmish::radius) << "nobody's centre is ever inside another";
            EXPECT_GT(outcome.nearestWall, 0.2f);
            // Steps times frame length is the walking time of all fighters together: 6000 steps at
            // 1/60 s make 100 seconds, which allows 99 reversals.
            EXPECT_LT(outcome.reversals, outcome.steps * frameLength) << "less than one for each second of walking";
        }
    }
}

TEST(CrowdTest, AnArmyFilesThroughEveryGap)
{
    for (const Terrain& terrain : terrains) {
        Engine engine;
        Skirmish skirmish(terrain.walls);
        skirmish.Deploy(60, 12, 1);
        for (Fighter* enemy : skirmish.armies[1])
            enemy->SetActive(false);
        for (Fighter* fighter : skirmish.armies[0]) {
            // With the fighter's own behaviour off, only the NavAgent steers, towards a point 40
            // further along z.
            fighter->SetEnabled(false);
            fighter->GetNode().Get<NavAgent>()->SetDestination(fighter->Position() + Vec3(0, 0, 40));
        }
        while (Time::Now() < 30)
            engine.Frame(1.0 / 60);
        // The last wall of any layout ends at z = 4, so 15 is well past them all.
        for (const Fighter* fighter : skirmish.armies[0])
            EXPECT_GT(fighter->Position().z, 15) << terrain.name;
    }
}

TEST(CrowdTest, TheSameFightEndsTheSameWay)
{
    // Positions are compared exactly, so the slightest difference between the runs shows.
    EXPECT_EQ(Fight(terrains[2], 1.0 / 60).lastPositions, Fight(terrains[2], 1.0 / 60).lastPositions);
}

} // namespace
