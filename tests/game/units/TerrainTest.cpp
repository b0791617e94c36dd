/*
 * Fights whole battles on each terrain and watches in each frame that nobody walks into scenery,
 * stands in it or gets stuck. A Watch reads the scenery once, when it is made; Look then keeps the
 * worst it has seen, and the test judges these records after the fight. The order is therefore
 * terrain first, then the Watch, then the battle, with a new Watch for each fight.
 */
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/Proxy.h"
#include "engine/physics/Walker.h"
#include "game/units/ArenaTest.h"

#include <map>
#include <span>

namespace {

// What a whole fight showed of those who walk.
class Watch {
public:
    // The scenery that walkers go round: crags, trunks and rails. A body may reach `grazing` into it.
    explicit Watch(float grazing) : walls(Scenery()), grazing(grazing) {}

    void Look(double now)
    {
        std::vector<const BaseSoldier*> living;
        for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
            for (const Ref<BaseSoldier>& soldier : Arena::Living(camp))
                living.push_back(soldier.Get());
        for (const BaseSoldier* soldier : living) {
            const Vec2 place = OnGround(soldier->Position());
            const float radius = RadiusOf(*soldier);
            // Fliers pass over the scenery.
            for (const Shape& wall : radius > 0 ? std::span(walls) : std::span<const Shape>()) {
                // The wall is asked at the height of its own centre, so only the distance over the
                // ground counts. With a radius of 0.5 and a grazing of 0.05, a distance under 0.45
                // is reported.
                const float clear =
                    glm::distance(OnGround(wall.NearestPoint({place.x, wall.center.y, place.y})), place);
                if (clear < radius - grazing && !deepest)
                    deepest = Describe(*soldier, now);
                if (clear < centreClearance && !centreInside)
                    centreInside = Describe(*soldier, now);
            }
            // Comparing addresses takes each pair once and leaves out the soldier itself.
            for (const BaseSoldier* other : living)
                if (other < soldier)
                    deepestOverlap = std::max(deepestOverlap, radius + RadiusOf(*other) -
                                                                  glm::distance(place, OnGround(other->Position())));
            // A soldier seen for the first time gets an entry at the origin with time 0; if it
            // stands farther off than headway, the entry moves to its place at once.
            Idle& idle = idles[soldier];
            // Progress is measured from where the count began, not from the last frame, so
            // trembling on one spot still counts as idle. The count starts anew after more than
            // 0.3 of way, in a state that does not walk, or with a neighbour close by.
            if (!WantsToWalk(*soldier) || glm::distance(place, idle.from) > headway || IsHemmedIn(*soldier, living)) {
                idle = {place, now};
            } else if (now - idle.since > longestIdle) {
                longestIdle = now - idle.since;
                idlest = Describe(*soldier, now);
            }
        }
    }

    const std::vector<Shape> walls;
    const float grazing;
    // The first whose body reached into scenery, and the first who stood in it.
    std::optional<std::string> deepest, centreInside;
    // How far two bodies ever reached into each other.
    float deepestOverlap = 0;
    // The longest that anyone with room to walk and the wish to made no headway.
    double longestIdle = 0;
    std::string idlest;

private:
    struct Idle {
        Vec2 from{0};
        double since = 0;
    };

    static constexpr float headway = 0.3f, elbowRoom = 0.25f, centreClearance = 0.01f;

    static std::string Describe(const BaseSoldier& soldier, double now)
    {
        const Vec3 place = soldier.Position();
        return fmt::format("{} {} at ({:.2f}, {:.2f}) after {:.1f} s", NameOf(soldier.soldierType),
                           soldier.curStateName(), place.x, place.z, now);
    }

    static std::vector<Shape> Scenery()
    {
        std::vector<Shape> shapes;
        // Colliders with a body and triggers are left out, which leaves the fixed obstacles.
        for (const Proxy* proxy : Service<CollisionWorld>().OnLayers(Layers::Mask({"Water"})))
            if (!proxy->body && !proxy->collider->IsTrigger())
                shapes.push_back(proxy->shape);
        return shapes;
    }
    // Fliers have no agent, and pass over everything.
    static float RadiusOf(const BaseSoldier& soldier)
    {
        const NavAgent* agent = soldier.GetNode().Peek<NavAgent>();
        return agent ? agent->Radius() : 0;
    }
    static bool WantsToWalk(const BaseSoldier& soldier)
    {
        return soldier.IsInState(StateName::March) || soldier.IsInState(StateName::Target) ||
               soldier.IsInState(StateName::Chase);
    }
    // Waiting behind those who fight is no fault.
    static bool IsHemmedIn(const BaseSoldier& soldier, const std::vector<const BaseSoldier*>& living)
    {
        // Hemmed in means that less than 0.25 is left between the edges of two bodies, whichever
        // camp the other belongs to.
        return std::ranges::any_of(living, [&](const BaseSoldier* other) {
            return other != &soldier && glm::distance(OnGround(other->Position()), OnGround(soldier.Position())) <
                                            RadiusOf(soldier) + RadiusOf(*other) + elbowRoom;
        });
    }

    std::map<const BaseSoldier*, Idle> idles;
};

} // namespace

using Terrain = ArenaTest;

struct Troop {
    std::string kind;
    int count;
};

struct Armies {
    std::string what;
    std::vector<Troop> player, opponent;
    // Of one size, bodies are also held to a slight overlap, and they do not graze the scenery.
    bool ofOneSize;
};

// Each army stands in ranks of six, its first troop in front.
TEST_F(Terrain, FightsEndOnEveryTerrainClearOfTheScenery)
{
    const Armies armies[] = {
        {"twenty a side", {{"A1", 12}, {"A2", 8}}, {{"A1", 12}, {"A2", 8}}, true},
        {"the last epoch against the wild",
         {{"D11", 6}, {"D12", 4}, {"D31", 3}, {"D21", 4}, {"D22", 3}, {"D32", 2}, {"D41", 1}, {"D42", 1}, {"C42", 1}},
         {{"Z1_1", 6},
          {"Z1_3", 4},
          {"Z2_1", 3},
          {"Z1_4", 2},
          {"Z1_2", 4},
          {"Z2_2", 3},
          {"Z1", 1},
          {"Z2", 1},
          {"Z0", 2}},
         false},
    };
    for (const Armies& army : armies)
        for (const std::string name : {"Plain", "Narrow", "Forest", "River"}) {
            SCOPED_TRACE(army.what + " on " + name);
            arena.reset();
            Launch();
            // Seeded after Launch and before the arena is made, so that building, deploying and
            // fighting start from the same random numbers on each run.
            Random::Seed(1);
            arena.emplace("{use: Terrain/" + name + ", at: [0, 0, -8]}");
            for (const auto& [camp, troops] : {std::pair(PC, &army.player), {AI, &army.opponent}}) {
                float distance = 6;
                for (const Troop& troop : *troops) {
                    arena->Deploy(camp, troop.kind, troop.count, 6, distance, army.ofOneSize ? 100 : 300);
                    // The division rounds up to full ranks: 12 make (12 + 5) / 6 = 2, so the next
                    // troop stands 2.4 farther back, and a troop of one still takes 1.2.
                    distance += 1.2f * float((troop.count + 5) / 6);
                }
            }
            Frames();
            Watch watch(army.ofOneSize ? 0 : 0.05f);
            // Without scenery on the other terrains the checks below would pass without having
            // tested anything.
            EXPECT_EQ(watch.walls.empty(), name == "Plain");

            arena->Begin();
            double now = 0;
            RunUntil(
                [&] {
                    // The condition is asked once a frame, so it also serves as the clock of the
                    // watch.
                    watch.Look(now += frameLength);
                    return Arena::IsDecided();
                },
                150);
            // RunUntil also returns when its 150 seconds are over, so its return alone does not
            // prove that one side has won.
            EXPECT_TRUE(Arena::IsDecided());
            EXPECT_EQ(watch.centreInside, std::nullopt);
            EXPECT_EQ(watch.deepest, std::nullopt);
            EXPECT_LT(watch.longestIdle, 3) << watch.idlest;
            if (army.ofOneSize)
                EXPECT_LT(watch.deepestOverlap, 0.12f);
        }
}
