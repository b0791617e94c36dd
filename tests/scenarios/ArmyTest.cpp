/*
 * Drives the military screen with taps and checks the roster behind it: the formula for prices and
 * health, a type's wait for its partner, evolving, the gifts of giants, and a full climb through
 * the shipped tables. The fixture seeds PlayerData and MilitaryData while the game starts and
 * opens the screen afterwards, so the panel is first shown with the seeded state. Panel texts are
 * then compared with what MilitaryManager and PlayerData hold, which catches a screen and a roster
 * that disagree.
 */
#include "driver/Scenario.h"
#include "game/cards/CardManager.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/CardData.h"
#include "game/data/ConfigManager.h"
#include "game/data/MilitaryData.h"
#include "game/data/PlayerData.h"
#include "game/military/MilitaryManager.h"

namespace {

class Army : public Scenario {
protected:
    // The levels are keyed by soldier id, such as "A1"; an empty map leaves the levels of a fresh
    // player. The override has to be in the options before Start launches the game.
    Driver& OpenWith(int iron, int epoch, const OrderedMap<std::string, int>& levels)
    {
        options.overrides.push_back("unlockAll=true");
        Driver& game = Start([&] {
            PlayerData::Get().budget = iron;
            PlayerData::Get().epoch = epoch;
            for (const auto& [id, level] : levels)
                MilitaryData::Get().soldierLevelDict[id] = level;
        });
        Press("Bar_Military");
        return game;
    }
    void Press(std::string_view target)
    {
        driver->Tap(target);
        driver->Wait(0.6);
    }
    static MilitaryManager& Roster() { return MilitaryManager::Instance(); }
};

TEST(SoldierFormulas, RoundInSinglePrecision)
{
    EXPECT_EQ(MilitaryManager::GetResultByFormula(1, 100, 1.05, 2), 100);
    EXPECT_EQ(MilitaryManager::GetResultByFormula(2, 100, 1.05, 2), 106);
    // The price does not simply grow with the level: it reaches 62 at level 49, falls back to 10
    // at level 50, stays at 10 for 51 and only then climbs again, while after level 1 the very
    // next level already costs more.
    for (const auto& [level, price] : {std::pair{1, 10}, {2, 11}, {3, 12}, {49, 62}, {50, 10}, {51, 10}, {52, 11}})
        EXPECT_EQ(MilitaryManager::GetResultByFormula(level, 10, 1.1), price) << level;
}

TEST_F(Army, FourIronTrainTheInfantryToLevelThree)
{
    Driver& game = OpenWith(4, 1, {});
    // Even with unlockAll, a type of a later age answers with a popup in epoch 1.
    Press("type3_btn");
    EXPECT_EQ(TextOf("UI_Popups"), "These troops arrive in the Stone Age");
    game.Wait(2);
    Press("upgrade_btn");
    Press("upgrade_btn");
    EXPECT_EQ(TextOf("curLv_txt"), "Lv.3");
    EXPECT_EQ(TextOf("curHp_txt"), "106");
    EXPECT_EQ(TextOf("upgrade_btn"), "Not enough iron");
    EXPECT_FALSE(IsPressable("upgrade_btn"));
    // Past the button, the iron is still checked.
    EXPECT_FALSE(Roster().LevelUpgrade(1, false, 0));
    // The refused call must log exactly one error, so an upgrade that fails silently is caught as
    // well.
    EXPECT_THAT(game.log.TakeErrors(), testing::SizeIs(1));

    // The test saves nothing itself, so whatever survives the kill was stored by the upgrades. Two
    // of them took 3 of the 4 iron, and the 1 left is too little for a third.
    game.Kill();
    game.Restart();
    EXPECT_EQ(Roster().GetSoldierLevelByType(1), 3);
    EXPECT_EQ(PlayerData::Get().budget, 1);
    EXPECT_EQ(PlayerData::Get().armsUpgradeCount, 2);
}

TEST_F(Army, ATypeWaitsForItsPartner)
{
    // A1 may not go from 9 to 10 while A2 is below 5. The refusal costs no iron, and one upgrade
    // of A2, from 4 to 5, lifts it.
    OpenWith(1000, 1, {{"A1", 9}, {"A2", 4}});
    Press("upgrade_btn");
    EXPECT_EQ(TextOf("UI_Popups"), "First train Archers to level 5");
    EXPECT_EQ(PlayerData::Get().budget, 1000);
    Press("type2_btn");
    Press("upgrade_btn");
    Press("type1_btn");
    Press("upgrade_btn");
    EXPECT_EQ(Roster().GetSoldierLevelByType(1), 10);
}

TEST_F(Army, EvolvingNeedsTheLastLevelAndALaterEpoch)
{
    Driver& game = OpenWith(1000, 1, {{"A1", 48}, {"A2", 50}});
    // Extra levels that would pass the last are dropped.
    Roster().LevelUpgrade(1, true, 2);
    // Level 50 is the last one here. The upgrade and its two extra levels would give 51, so both
    // extras go and 48 becomes 49, not 50.
    EXPECT_EQ(Roster().GetSoldierLevelByType(1), 49);
    Press("type2_btn");
    Press("evolve_btn");
    EXPECT_EQ(TextOf("UI_Popups"), "Enter the next age first");

    // The epoch changes under the open screen, and the same button now leads to the confirmation
    // page. Evolving gives the type a new name but keeps its level at 50.
    PlayerData::Get().epoch = 2;
    game.Wait(2);
    Press("evolve_btn");
    Press("soldierEvolvePage/confirm_btn");
    EXPECT_EQ(TextOf("UI_Military/name_txt"), "Hunter");
    EXPECT_EQ(TextOf("curLv_txt"), "Lv.50");
    // Only the type that was confirmed moves on; the first one stays in its epoch.
    EXPECT_EQ(MilitaryManager::GetTypeEpoch(1), 1);
}

TEST_F(Army, GiantsCutTheIronAndNowAndThenSpareItOrAddALevel)
{
    options.overrides.push_back("unlockAll=true");
    Driver& game = Start([] {
        PlayerData::Get().budget = 1'000'000;
        // The spearmen then meet no condition on their way to the last level.
        MilitaryData::Get().soldierLevelDict["A2"] = 45;
        // 12 % off for every type; for the spearmen a chance of 12 % of a level more; and 12 % on every chance.
        for (const auto& [id, star] : {std::pair("10", 3), {"26", 4}, {"31", 4}, {"39", 6}})
            CardData::Get().GainGiant(id, star);
    });
    // This one spares the archers' iron, and here the spearmen's too.
    CardManager::Instance().giantDict.at("31").fixedCoe.push_back(1);
    // Has to follow the change to fixedCoe, so that the added type is counted in the sums.
    CardManager::Instance().CalcAllAddition();
    Press("Bar_Military");

    int spared = 0, doubled = 0, plain = 0;
    while (!Roster().IsMaxLevel(1)) {
        const int level = Roster().GetSoldierLevelByType(1), iron = PlayerData::Get().budget;
        // Worked out in single precision and rounded up: a price of 10 becomes 8.8 and then 9.
        // With the ceiling, a tiny difference between float and double could shift the result by
        // one iron.
        const int price = int(std::ceil((1 - 0.12f) * float(Roster().GetSoldierBudgetByType(1))));
        Press("upgrade_btn");
        const int raised = Roster().GetSoldierLevelByType(1) - level, paid = iron - PlayerData::Get().budget;
        const std::string lucky = Shows("UI_LuckyPopups") ? TextOf("UI_LuckyPopups") : "";
        SCOPED_TRACE(level);
        // What the upgrade did is read from the iron and the level alone, and the popup is then
        // held against it. A spared upgrade gains exactly one level, so the two gifts do not meet
        // in one press.
        if (paid == 0) {
            ++spared;
            EXPECT_EQ(raised, 1);
            EXPECT_THAT(lucky, testing::HasSubstr(Word("此次升级免消耗")));
        } else {
            EXPECT_EQ(paid, price);
            if (raised == 2) {
                ++doubled;
                EXPECT_THAT(lucky, testing::HasSubstr(Word("此次升级连升x级", 2)));
            } else {
                ++plain;
                EXPECT_EQ(raised, 1);
            }
        }
        game.Wait(0.6);
    }
    // The gifts come by chance, so the counts are only bounded: both kinds turn up during the
    // climb, and plain upgrades still outnumber them together.
    EXPECT_GT(spared, 0);
    EXPECT_GT(doubled, 0);
    EXPECT_GT(plain, spared + doubled);
}

TEST_F(Army, TheShippedTablesLeadEveryTypeToTheLastLevel)
{
    Start();
    PlayerData::Get().budget = 1'000'000;
    for (int epoch = 1; epoch <= 4; ++epoch) {
        PlayerData::Get().epoch = epoch;
        // Always the first type that can act, which drives each as far ahead of its partner as it may go.
        while (Roster().HaveCanUpgrade()) {
            // The search has no upper bound; it relies on HaveCanUpgrade having just said that
            // some type can act.
            int type = 1;
            while (!Roster().CanAct(type))
                ++type;
            // A type at its last level can act only by evolving, which opens the next fifty
            // levels.
            if (Roster().IsMaxLevel(type))
                Roster().Evolve(type);
            else
                ASSERT_TRUE(Roster().LevelUpgrade(type, false, 0)) << type;
        }
        for (const std::string& id : Roster().GetAllSoldierIdByEpoch(epoch)) {
            // Fifty levels for each epoch, so 150 is due at the end of the third.
            EXPECT_EQ(Roster().GetSoliderCurLevelById(id), 50 * epoch) << id;
            EXPECT_NE(Word(Roster().GetSoldierCsvConfigById(id).name), "");
            ASSERT_NE(Roster().GetSoldierAssetItemConfigById(id), nullptr) << id;
            EXPECT_NE(Word(Roster().GetSoldierAssetItemConfigById(id)->passivityDes), "");
        }
    }
}

} // namespace
