#include "game/battle/SoldierGroup.h"
#include "game/units/ArenaTest.h"

namespace {

using SoldierGroupGrid = ArenaTest;

// The shipped settings stand archers three to a cell, side by side, and cavalry two to a cell.
TEST_F(SoldierGroupGrid, FillsFromTheMiddleOutSharesACellByClassAndGivesBackTheLastPlacedFirst)
{
    SoldierGroup& group = *Arena::Build("{SoldierGroup: {}}").Get<SoldierGroup>();
    group.SetCellInfo(5, 2, {2, 2});
    const auto place = [&](std::string_view kind) -> BaseSoldier& {
        BaseSoldier& soldier = *AssetsManager::Instance().ApplyNewSoldier(SoldierAssetType::Player, kind);
        group.AddSoldier(soldier);
        return soldier;
    };
    std::vector<Ref<BaseSoldier>> archers;
    for (int i = 0; i < 7; ++i)
        archers.emplace_back(place("A2"));
    const BaseSoldier& spearman = place("A1");

    // Shooters stand at the back, fighters at the front; the columns of five go 2, 3, 1, 4, 0.
    EXPECT_EQ(group.ToSaveData(), "1,1,A2#3,1,A2#3,1,A2#3,1,A2#2,1,A2#2,1,A2#2,1,A2#2,0,A1#");
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(glm::distance(archers[i]->Position(), Vec3((i - 1) * 2 / 3.0f, 0, -1)), 0, 1e-4f) << i;
    EXPECT_NEAR(glm::distance(spearman.Position(), Vec3(-0.5f, 0, 1.5f)), 0, 1e-4f);

    EXPECT_TRUE(group.RemoveSoldier("A2"));
    EXPECT_FALSE(group.RemoveSoldier("B1"));
    EXPECT_EQ(group.soldiers.size(), 7);
    EXPECT_TRUE(std::ranges::find(group.soldiers, archers[6]) == group.soldiers.end());

    // A grid of four columns goes 1, 2, 0, 3; the spearman may not share the archers' cells, and once the last
    // free cell is full no archer is listed any more.
    group.SetCellInfo(4, 1, {2, 2});
    EXPECT_EQ(group.ToSaveData(), "2,0,A2#2,0,A2#2,0,A2#1,0,A2#1,0,A2#1,0,A2#0,0,A1#");
    for (int i = 0; i < 7; ++i)
        place("A2");
    EXPECT_FALSE(group.CanPlaceSoldier(*archers[0]));
    EXPECT_EQ(group.soldiers.size(), 10);
}

} // namespace
