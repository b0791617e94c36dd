#include "game/battle/DeployGround.h"

#include <gmock/gmock.h>

namespace {

// A square of ground, `side` across, its corners in either order round it.
DeployGround Square(float side, bool clockwise = false)
{
    std::array<Vec3, 4> corners = {Vec3(0, 0, 0), Vec3(side, 0, 0), Vec3(side, 0, side), Vec3(0, 0, side)};
    if (clockwise)
        std::ranges::reverse(corners);
    return DeployGround(corners);
}

float Distance(Vec3 a, Vec3 b)
{
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

TEST(DeployGround, TwoSoldiersStandTheWiderOfTheirKindsSpacingsApart)
{
    struct Case {
        float spacing, otherSpacing, apart;
        bool hasRoom;
    };
    const Case cases[] = {
        {1.5f, 1.5f, 1.5f, true}, {1.5f, 1.5f, 1.49f, false}, {1.5f, 2, 1.8f, false}, {2, 1.5f, 1.8f, false},
        {1.5f, 2, 2, true},       {2.6f, 2, 2.5f, false},     {1.5f, 1.5f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spacing << " by " << c.otherSpacing << " at " << c.apart);
        const Standing other[] = {{{c.apart, 0, 0}, c.otherSpacing}};
        EXPECT_EQ(HasRoom(Vec3(0), c.spacing, other), c.hasRoom);
    }
    EXPECT_TRUE(HasRoom(Vec3(0), 1.5f, {}));
}

// Soldiers asked for one spot, one after another, until the ground is full: each finds the nearest place that keeps
// its spacing from all before it, inside the ground, and once there is none it is told so.
TEST(DeployGround, AGroundFillsUpAndThenHasNoRoomLeft)
{
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise);
        const DeployGround ground = Square(6, clockwise);
        const Vec3 wish(3, 0, 3);
        std::vector<Standing> placed;
        // Of spacings 1.5 and 2 taken in turn, then the narrower alone once the wider has no room left; a 6 by 6 ground
        // holds no more than 16 of the narrower.
        constexpr int more = 40;
        for (int asked = 0; asked < more; ++asked) {
            const float spacing = asked % 2 == 0 ? 1.5f : 2;
            const std::optional<Vec3> room = ground.NearestRoom(wish, placed, spacing);
            if (!room && spacing == 2)
                continue;
            if (!room)
                break;
            SCOPED_TRACE(asked);
            EXPECT_TRUE(ground.Inset(spacing / 2).Contains(*room)) << room->x << ", " << room->z;
            for (const Standing& other : placed)
                EXPECT_GE(Distance(*room, other.place), std::max(spacing, other.spacing) - 1e-4f);
            placed.push_back({*room, spacing});
        }
        EXPECT_GE(placed.size(), 6u);
        EXPECT_LE(placed.size(), 16u);
        EXPECT_FALSE(ground.NearestRoom(wish, placed, 1.5f));
        EXPECT_FALSE(ground.NearestRoom({-20, 0, 40}, placed, 2));
    }
}

TEST(DeployGround, ASoldierTakesTheNearestRoomThatItsWiderNeighbourLeaves)
{
    const DeployGround ground = Square(10);
    const Standing rider[] = {{{5, 0, 5}, 2}};
    // Beside the rider, not on it; and where the wish has room, the wish itself.
    const std::optional<Vec3> beside = ground.NearestRoom({5, 0, 5}, rider, 1.5f);
    ASSERT_TRUE(beside);
    EXPECT_GE(Distance(*beside, rider[0].place), 2 - 1e-4f);
    EXPECT_LT(Distance(*beside, rider[0].place), 2 + 0.5f);
    const std::optional<Vec3> free = ground.NearestRoom({2, 0, 2}, rider, 1.5f);
    ASSERT_TRUE(free);
    EXPECT_LT(Distance(*free, {2, 0, 2}), 1e-4f);
    // Off the ground, half a spacing inside its edge.
    const std::optional<Vec3> behind = ground.NearestRoom({5, 0, -30}, rider, 1.5f);
    ASSERT_TRUE(behind);
    EXPECT_NEAR(behind->z, 0.75f, 1e-4f);
    EXPECT_NEAR(behind->x, 5, 1e-4f);
}

} // namespace
