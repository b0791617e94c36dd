#include "engine/physics/CollisionWorld.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/Proxy.h"
#include "engine/physics/Walker.h"
#include "game/units/ArenaTest.h"

#include <map>

namespace {

// What a whole fight showed of those who walk.
class Watch {
public:
    // The scenery that walkers go round: crags, trunks and rails.
    Watch() : walls(Scenery()) {}

    void Look(double now)
    {
        std::vector<const BaseSoldier*> living;
        for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
            for (const Ref<BaseSoldier>& soldier : Arena::Living(camp))
                living.push_back(soldier.Get());
        for (const BaseSoldier* soldier : living) {
            const Vec2 place = OnGround(soldier->Position());
            const float radius = RadiusOf(*soldier);
            for (const Shape& wall : walls) {
                const Vec2 nearest = OnGround(wall.NearestPoint({place.x, wall.center.y, place.y}));
                if (glm::distance(nearest, place) < radius && !deepest)
                    deepest = fmt::format("{} at ({:.2f}, {:.2f}) after {:.1f} s", soldier->curStateName(), place.x,
                                          place.y, now);
            }
            for (const BaseSoldier* other : living)
                if (other < soldier)
                    deepestOverlap = std::max(deepestOverlap, radius + RadiusOf(*other) -
                                                                  glm::distance(place, OnGround(other->Position())));
            Idle& idle = idles[soldier];
            if (!WantsToWalk(*soldier) || glm::distance(place, idle.from) > headway || IsHemmedIn(*soldier, living)) {
                idle = {place, now};
            } else if (now - idle.since > longestIdle) {
                longestIdle = now - idle.since;
                idlest = fmt::format("{} at ({:.2f}, {:.2f}) after {:.1f} s", soldier->curStateName(), place.x, place.y,
                                     now);
            }
        }
    }

    const std::vector<Shape> walls;
    // The first who stood inside scenery.
    std::optional<std::string> deepest;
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

    static constexpr float headway = 0.3f, elbowRoom = 0.25f;

    static std::vector<Shape> Scenery()
    {
        std::vector<Shape> shapes;
        for (const Proxy* proxy : Service<CollisionWorld>().OnLayers(Layers::Mask({"Water"})))
            if (!proxy->body && !proxy->collider->IsTrigger())
                shapes.push_back(proxy->shape);
        return shapes;
    }
    static float RadiusOf(const BaseSoldier& soldier) { return soldier.GetNode().Get<NavAgent>()->Radius(); }
    static bool WantsToWalk(const BaseSoldier& soldier)
    {
        return soldier.IsInState(StateName::March) || soldier.IsInState(StateName::Target) ||
               soldier.IsInState(StateName::Chase);
    }
    // Waiting behind those who fight is no fault.
    static bool IsHemmedIn(const BaseSoldier& soldier, const std::vector<const BaseSoldier*>& living)
    {
        return std::ranges::any_of(living, [&](const BaseSoldier* other) {
            return other != &soldier && glm::distance(OnGround(other->Position()), OnGround(soldier.Position())) <
                                            RadiusOf(soldier) + RadiusOf(*other) + elbowRoom;
        });
    }

    std::map<const BaseSoldier*, Idle> idles;
};

} // namespace

using Terrain = ArenaTest;

TEST_F(Terrain, TwentyASideFightToTheEndClearOfTheScenery)
{
    for (const std::string name : {"Plain", "Narrow", "Forest", "River"}) {
        SCOPED_TRACE(name);
        arena.reset();
        Launch();
        Random::Seed(1);
        arena.emplace("{use: Terrain/" + name + ", at: [0, 0, -8]}");
        for (const BattleCamp camp : {PC, AI}) {
            arena->Deploy(camp, "A1", 12, 6, 6);
            arena->Deploy(camp, "A2", 8, 8, 8.4f);
        }
        Frames();
        Watch watch;
        EXPECT_EQ(watch.walls.empty(), name == "Plain");

        arena->Begin();
        double now = 0;
        RunUntil(
            [&] {
                watch.Look(now += frameLength);
                return Arena::IsDecided();
            },
            120);
        EXPECT_EQ(watch.deepest, std::nullopt);
        EXPECT_LT(watch.deepestOverlap, 0.12f);
        EXPECT_LT(watch.longestIdle, 3) << watch.idlest;
    }
}
