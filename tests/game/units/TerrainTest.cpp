#include "game/units/ArenaTest.h"

using Terrain = ArenaTest;

TEST_F(Terrain, TwentyASideFightToTheEndAndKeepOutOfTheRocks)
{
    for (const std::string name : {"Plain", "Narrow", "Forest", "River"}) {
        SCOPED_TRACE(name);
        arena.reset();
        Launch();
        Random::Seed(1);
        arena.emplace("{use: Terrain/" + name + ", at: [0, 0, -8]}");
        for (const BattleCamp camp : {PC, AI}) {
            arena->Deploy(camp, "A1", 12, 12, 6);
            arena->Deploy(camp, "A2", 8, 8, 8);
        }
        std::vector<Vec3> crags;
        for (const Ref<Node>& part : Node::FindActive("Floor")->Parent()->Children())
            if (part->name == "Crag")
                crags.push_back(part->Position());
        EXPECT_EQ(crags.empty(), name != "Narrow");

        arena->Begin();
        float nearest = 100;
        const auto isOver = [&] {
            for (const BattleCamp camp : {PC, AI})
                for (const Ref<BaseSoldier>& soldier : Arena::Living(camp))
                    for (const Vec3 crag : crags)
                        nearest = std::min(nearest, glm::distance(crag, soldier->GetNode().Position()));
            return Arena::IsDecided();
        };
        RunUntil(isOver, 180);
        EXPECT_GT(nearest, 1.6f);
    }
}
