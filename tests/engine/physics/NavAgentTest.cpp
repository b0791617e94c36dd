/*
 * Drives a single agent on a field with one wall and checks where it is after known times at a
 * known speed. The fixture builds the field, then a node with an agent, and the tests steer it
 * through the agent or by writing the node's position. Most expected places follow from speed
 * times time, or from the wall's edge plus the clearance the agent's radius calls for.
 */
#include "engine/physics/NavSurface.h"
#include "engine/physics/Walker.h"
#include "support/EngineTest.h"
#include "support/Skirmish.h"

namespace {

// A wall from x = -5 to 5 lies across the middle of the field.
class NavAgentTest : public EngineTest {
protected:
    float DistanceTo(Vec3 place) const { return glm::distance(node.Position(), place); }

    // Members are built in the order they are declared: the field is there before the agent, and
    // agent is looked up in the finished node.
    Skirmish field{{{{-5, -0.5f}, {5, 0.5f}}}};
    Node& node = Build("{at: [0, 0.25, -10], NavAgent: {speed: 4}}");
    NavAgent& agent = *node.Get<NavAgent>();
};

TEST_F(NavAgentTest, MovesAtOnceFacesItsWayStopsAndForgetsWhenSwitchedOff)
{
    agent.SetEnabled(false);
    Frames();
    agent.SetEnabled(true);
    // The height of 7 has no effect: after one second at speed 4 the agent is 4 further along x
    // and still at 0.25.
    agent.SetDestination({20, 7, -10});
    Run(1);
    EXPECT_LT(DistanceTo({4, 0.25f, -10}), 0.01f);
    EXPECT_NEAR(agent.Velocity().x, 4, 0.01f);
    EXPECT_NEAR(ToEuler(node.Rotation()).y, 90, 1);

    // The second spent stopped adds nothing, and the next, at speed 2, leads from x = 4 to 6.
    // Switching off and on drops the destination, so the last second adds nothing either.
    agent.SetStopped(true);
    Run(1);
    agent.SetStopped(false);
    agent.SetSpeed(2);
    Run(1);
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    Run(1);
    EXPECT_LT(DistanceTo({6, 0.25f, -10}), 0.01f);
}

TEST_F(NavAgentTest, GoesRoundWallsAndGetsAsNearAsItCan)
{
    agent.SetDestination({0, 0, 10});
    // At speed 4 this is enough for 24.8 units. The straight way would be 20, but round the wall's
    // corners it is at least 10.74 + 1 + 10.74, about 22.5.
    Run(6.2);
    EXPECT_LT(DistanceTo({0, 0.25f, 10}), 0.02f);
    // Lies far off the field, so the agent has to settle for the nearest place it can reach, close
    // to z = 39.5.
    agent.SetDestination({0, 0, 500});
    Run(9);
    EXPECT_LT(DistanceTo({0, 0.25f, 39.5f}), 0.3f);
}

TEST_F(NavAgentTest, AdoptsWrittenPositionsAndLeavesWalls)
{
    Frames();
    node.SetPosition({8, 0, 8});
    Frames();
    EXPECT_LT(DistanceTo({8, 0, 8}), 0.001f);
    // Inside the wall, which reaches to z = 0.5, so the agent is put out on the side it is nearest
    // to.
    node.SetPosition({0, 0, 0.2f});
    Frames();
    EXPECT_LT(DistanceTo({0, 0, 1}), 0.3f);
    // This is nearer to the other side, but the agent stood at about z = 1 before and must come
    // out there again.
    node.SetPosition({0, 0, -0.2f});
    Frames();
    EXPECT_LT(DistanceTo({0, 0, 1}), 0.3f) << "a shove does not go through";
}

// Each walks on the mesh of the smallest clearance that holds it; one larger than every clearance keeps the largest.
TEST_F(NavAgentTest, KeepsItsWholeBodyClearOfWallsWhateverItsSize)
{
    // Has to match the wall given to field, as the distances are measured against this copy.
    const Rect wall{{-5, -0.5f}, {5, 0.5f}};
    const auto clearOfWall = [&](Vec3 place) {
        return glm::distance(OnGround(place), glm::clamp(OnGround(place), wall.min, wall.max));
    };
    // The second number is the distance from the wall that the agent must keep. For a radius of
    // 1.6 it is still 1.1, the largest clearance.
    for (const auto [radius, room] :
         {std::pair(0.35f, 0.35f), {0.5f, 0.5f}, {0.7f, 0.7f}, {1.1f, 1.1f}, {1.6f, 1.1f}}) {
        SCOPED_TRACE(radius);
        agent.SetRadius(radius);
        node.SetPosition({0, 0.25f, -10});
        agent.SetDestination({0, 0, 10});
        float nearest = 100;
        for (int i = 0; i < 480; ++i) {
            Frames();
            nearest = std::min(nearest, clearOfWall(node.Position()));
        }
        EXPECT_LT(DistanceTo({0, 0.25f, 10}), 0.02f);
        EXPECT_GE(nearest, room - 0.01f);
        EXPECT_LT(nearest, room + 0.4f) << "it goes round close by";

        NavSurface& surface = *field.surface->Get<NavSurface>();
        // The point is inside the wall and 3 above the ground. The answer moves sideways only and
        // keeps that height.
        const std::optional<Vec3> ashore = surface.NearestWalkable({0, 3, 0.2f}, radius);
        ASSERT_TRUE(ashore);
        EXPECT_EQ(ashore->y, 3);
        EXPECT_GE(clearOfWall(*ashore), room - 0.01f);
        EXPECT_LT(clearOfWall(*ashore), room + 0.4f);
    }
}

TEST_F(NavAgentTest, GoesRoundARankOfObstacles)
{
    // Places obstacles at z = -17 to -3, one unit apart, right across the straight way from x = 0
    // to 10.
    for (int i = -7; i <= 7; ++i)
        Build(Format("{at: [5, 0, {0}], NavObstacle: {}}", i - 10));
    agent.SetDestination({10, 0, -10});
    for (int i = 0; i < 420; ++i) {
        Frames();
        // Rounding and clamping z picks the nearest obstacle, since they stand on whole numbers:
        // -9.6 gives -10, and -1 gives -3.
        ASSERT_GT(DistanceTo({5, 0.25f, std::clamp(std::round(node.Position().z), -17.0f, -3.0f)}), 0.95f);
    }
    EXPECT_LT(DistanceTo({10, 0.25f, -10}), 0.02f);
}

} // namespace
