#include "driver/Battles.h"
#include "driver/Scenario.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigManager.h"
#include "game/military/MilitaryManager.h"
#include "game/units/BaseSoldier.h"
#include "game/warmap/MapText.h"

namespace {

class FirstCamp : public Scenario {};

int ArchersStanding()
{
    return int(std::ranges::count_if(BattleManager::Instance().pcTotalSoldiers, [](const Ref<BaseSoldier>& soldier) {
        return soldier && !soldier->isDead() && soldier->soldierType == SoldierType::A2;
    }));
}

// The tutorial's first battle is fought against the camp on "2-3" of the first map, with the first epoch's two kinds at
// their first levels: the infantry up to its limit, then archers up to the army's. Its guide stops the fight after
// five seconds to aim an archer's skill, so the fight must still be on at eight, with an archer to cast it, however
// the player has drawn the two kinds. And the player must be able to win it.
TEST_F(FirstCamp, OutlastsTheSkillGuideWithAnArcherStandingHoweverTheArmyIsDrawn)
{
    Driver& game = Start();
    const MapText map = MapText::Load(1);
    const MapArea& camp = *map.Find(2, 3);
    ASSERT_EQ(camp.tag, "enemy");
    const std::string group(camp.Field(5));
    const int level = ParseNumber<int>(camp.Field(6)).value_or(0);

    const MilitaryManager& roster = MilitaryManager::Instance();
    const int infantry = roster.GetSoldierCsvConfigById("A1").populationLimit;
    const int archers = ConfigManager::Instance().epochConfig.at(0).population - infantry;
    ASSERT_GT(archers, 0);
    const int half = archers / 2;
    std::vector<ArmyRank> column;
    for (const auto& [kind, count] : {std::pair("A1", infantry), std::pair("A2", archers)})
        for (int placed = 0; placed < count; placed += 2)
            column.push_back({kind, std::min(2, count - placed)});
    const std::vector<std::pair<std::string, std::vector<ArmyRank>>> drawings = {
        {"archers behind", {{"A1", infantry}, {"A2", archers}}},
        {"archers in front", {{"A2", archers}, {"A1", infantry}}},
        {"archers before and behind", {{"A2", half}, {"A1", infantry}, {"A2", archers - half}}},
        {"ranks by turns",
         {{"A1", infantry / 2}, {"A2", half}, {"A1", infantry - infantry / 2}, {"A2", archers - half}}},
        {"a column two wide", column},
    };
    for (const auto& [drawn, army] : drawings) {
        SCOPED_TRACE(drawn);
        BeginBattle(game, army, group, level);
        game.Wait(8);
        EXPECT_TRUE(BattleManager::Instance().InBattle);
        EXPECT_GT(ArchersStanding(), 0);
        game.WaitUntil([] { return !BattleManager::Instance().InBattle; }, 120);
        EXPECT_TRUE(BattleManager::Instance().aiTotalSoldiers.empty());
        LeaveBattle(game);
    }
}

} // namespace
