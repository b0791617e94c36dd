/*
 * Writes small enemy tables over the shipped ones, starts the game and checks which groups count
 * as bosses.
 */
#include "game/battle/BattleHelper.h"
#include "game/GameTest.h"

namespace {

using BattleHelperTest = GameTest;

TEST_F(BattleHelperTest, ABossIsKnownFromTheNewerGroupOrElseTheOlderOne)
{
    content.Write("tables/Config/BattleEnemy/NewBoss.yaml", "isBoss: true");
    // Where a group is in both tables, BattleEnemy decides, even when it says false.
    content.Write("tables/Config/BattleEnemy/Both.yaml", "isBoss: false");
    content.Write("tables/Config/EnemyGroup/Both.yaml", "isBoss: true");
    content.Write("tables/Config/EnemyGroup/OldBoss.yaml", "isBoss: true");
    content.Write("tables/Config/EnemyGroup/OldPlain.yaml", "formationCount: 2");
    Launch();
    // OldPlain has no isBoss field and Nobody has no table here; both must read as false.
    const std::pair<std::string, bool> cases[] = {
        {"NewBoss", true}, {"Both", false}, {"OldBoss", true}, {"OldPlain", false}, {"Nobody", false}};
    for (const auto& [group, isBoss] : cases)
        EXPECT_EQ(BattleHelper::GetEnemyIsBoss(group), isBoss) << group;
}

} // namespace
