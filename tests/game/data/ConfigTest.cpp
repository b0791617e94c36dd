/*
 * Checks how the configuration is put together from a main file, CSV tables and command line
 * overrides, and that mistakes are reported with their place. A test writes its files first, then
 * launches the game and then calls Load, because the manager reads its data once per launch.
 * WriteConfig supplies the industries that the tests do not care about.
 */
#include "game/GameTest.h"
#include "game/core/GameSettings.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Configuration : public GameTest {
protected:
    // A configuration of ten industries and whatever else is given.
    void WriteConfig(const std::string& rest)
    {
        std::string industries = "id,costBase\n";
        for (int id = 1; id <= 10; ++id)
            industries += fmt::format("{},5\n", id);
        content.Write("tables/industries.csv", industries);
        content.Write("tables/Config/Config.yaml", "ObjectCaps: industries\n" + rest);
    }

    // Being static, it can be handed to a matcher as a plain callable that is expected to throw.
    static ConfigManager& Load()
    {
        ConfigManager::Instance().LoadData();
        return ConfigManager::Instance();
    }
};

TEST_F(Configuration, RowsComeFromTheFileOrATableAndKeepTheirOrder)
{
    // One entry names a table and the other lists its rows in place. Level 25 stands before 10 to
    // show that rows are not sorted by key.
    WriteConfig("Intensifies: research\nObjectLevelAdd_10: [{proLevel: 25}, {proLevel: 10, proAddLable: levelUp}]");
    content.Write("tables/research.csv",
                  "# by price\r\nid,intensifyType,square\r\n9,product,2\r\n\r\n4,levelUpReduce,\r\n");
    // The line below the header is not read as data, so two rows remain, with "second" at position
    // 1.
    content.Write("tables/Config/epoch.csv", "name,population\r\nkey,7\r\nfirst,12\r\n\r\nsecond,24\r\n\r\n");
    Launch();
    const ConfigManager& tables = Load();
    EXPECT_EQ(tables.Intensifies.EntryAt(0).second.square, 2);
    EXPECT_EQ(tables.Intensifies.at(4).intensifyType, IntensifyType::levelUpReduce);
    EXPECT_EQ(tables.industryLevelAdd.at(10).EntryAt(1).second.proAddLable, AddLable::levelUp);
    ASSERT_EQ(tables.epochConfig.size(), 2u);
    EXPECT_EQ(tables.epochConfig[1].population, 24);

    // This text would fail to load, so reaching the callback without an exception proves that the
    // file was not read again.
    WriteConfig("broken");
    bool calledBack = false;
    ConfigManager::Instance().LoadData([&] { calledBack = true; });
    EXPECT_TRUE(calledBack) << "the second call reads nothing";
}

TEST_F(Configuration, AMistakeNamesItsPlaceAndStopsTheLoad)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"useGide: true", "", "Config/Config.yaml:2: useGide"},
        {"Stores: nowhere", "", "nowhere.csv"},
        {"Stores: [{id: 3}, {id: 3}]", "", "Config.Stores: 3 is listed twice"},
        {"Stores: rows", "id,cost\n1,2\n\n2,dear", "rows.csv:4: cost"},
        {"Stores: rows", "id,price\n1,2", "rows.csv:2: price"},
        {"Stores: rows", "id,cost\n1", "rows.csv:2: column 2"},
        {"Stores: rows", "id,cost\n1,2,3", "rows.csv:2: column 3"},
    };
    for (const auto& [config, table, message] : cases) {
        WriteConfig(config);
        content.Write("tables/rows.csv", table);
        // A new launch for each case, since a manager that has already loaded would skip the
        // reading.
        Launch();
        // The callback reports a failure if it runs, because a load that throws must not announce
        // that it is done.
        const auto load = [] { ConfigManager::Instance().LoadData([] { ADD_FAILURE(); }); };
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(Configuration, TheCommandLineHasTheLastWord)
{
    Launch();
    GameSettings::Get().developer = true;
    GameSettings::Get().AddConfigOverride("openConsole=false");
    GameSettings::Get().AddConfigOverride("BasePower=42");
    Load();
    EXPECT_TRUE(Config::Get().openCheatButton);
    // The override holds although developer mode is on.
    EXPECT_FALSE(Config::Get().openConsole);
    EXPECT_EQ(Config::Get().BasePower, 42);

    Launch();
    // A missing equals sign is refused at once, but a value of the wrong type comes to light when
    // the configuration is loaded.
    EXPECT_THROW(GameSettings::Get().AddConfigOverride("BasePower"), DataError);
    GameSettings::Get().AddConfigOverride("BasePower=much");
    EXPECT_THAT(Load, ThrowsMessage<DataError>(HasSubstr("--set: BasePower")));
}

TEST_F(Configuration, AWorldBossIsReadOnce)
{
    content.Write("tables/Config/WorldBoss/A1.yaml", "soldierType: A1");
    Launch();
    ConfigManager& tables = Load();
    const WorldBossConfig* boss = tables.GetWorldBossConfig(SoldierType::A1);
    EXPECT_NE(boss, nullptr);
    // The same pointer means that the first result was kept. A boss without a file gives null and
    // no error.
    EXPECT_EQ(tables.GetWorldBossConfig(SoldierType::A1), boss);
    EXPECT_EQ(tables.GetWorldBossConfig(SoldierType::A2), nullptr);
}

TEST_F(Configuration, ABattleRowLeftShortKeepsTheUsualSpacingAndRoom)
{
    content.Write("tables/Config/BattleConfig.yaml", "soldierPlaceSpaces: [{soldierType: A2}]\n"
                                                     "soldierInCellCountConfig: [{soldierGroupType: Remote}]\n");
    Launch();
    const ConfigManager& tables = Load();
    // The row exists but leaves out its number, so the default of 1.5 applies, as does the room
    // for 1 below.
    EXPECT_EQ(tables.battleConfig.GetSoldierPlaceSpace(SoldierType::A2), 1.5f);
    EXPECT_EQ(tables.GetSoldierInCellCount(SoldierGroupType::Remote), 1);
}

TEST_F(Configuration, ACellMayHoldAList)
{
    const CsvRow row = CsvTable::Parse("header\n1  2 3,,B1", "table.csv", 1).at(0);
    EXPECT_THAT(row.List<int>(0), ElementsAre(1, 2, 3));
    EXPECT_THAT(row.List<std::string>(1), ElementsAre());
    EXPECT_EQ(row.Get<SoldierType>(2), SoldierType::B1);
    // Cell index 2 is reported as column 3, because the message counts from 1.
    EXPECT_THAT([&] { row.List<int>(2); }, ThrowsMessage<DataError>(HasSubstr("table.csv:2: column 3")));

    Launch();
    Rows<HpStage> stages;
    // The brackets in the header mark a column whose cells hold lists.
    content.Write("tables/stages.csv", "index,stage[]\n1,5 0 7");
    ReadContent(stages, Value::ParseYaml("stages", "test.yaml"));
    EXPECT_THAT(stages.at(0).stage, ElementsAre(5, 0, 7));
}

TEST(DailyMissionConfig, TheFirstChestWithAThresholdWins)
{
    // There is one threshold more than there are awards, and the first has no chest: 5 and 6 both
    // belong to 20 and 7 to 40, so 5 wins and 6 is left out. Without the last threshold the counts
    // no longer fit and Init throws.
    DailyMissionConfig_AssetItem config{.award = {5, 6, 7}, .liveness = {0, 20, 20, 40}};
    config.Init();
    EXPECT_EQ(ToJson(config.awardDict), R"({"20":5,"40":7})");
    config.liveness.pop_back();
    EXPECT_THROW(config.Init(), DataError);
}

} // namespace
