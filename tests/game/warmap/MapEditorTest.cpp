/*
 * Drives the map editor's scene as a user would, by taps and typing, and checks its cells,
 * messages and the file it saves. Open or OpenMap starts the scene on war.txt in the data folder;
 * Choose then opens a cell's editor and Fill types into its inputs. Much is checked through a
 * cell's node name, which holds row, column, picture and object joined by "-", such as
 * 2-1-land-iron-20. Since that name changes with the content, helpers look a cell up by row and
 * column and take its name afresh. Button states and markers are read after a frame has passed.
 */
#include "driver/Scenario.h"
#include "driver/ScreenAudit.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/LocalizationManager.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/MapText.h"
#include "game/warmap/editor/MapEditorStart.h"
#include "game/warmap/editor/MapExtension.h"
#include "game/warmap/editor/UI_MapArea.h"
#include "game/warmap/editor/UI_MapExtension.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view header = "id,row,column,picture,object,value,level,scene,pictures\nnotes\n";

// The editor's scene, started on a map file in the data folder. The pictures of the map's folder are listed from
// `content`, where a test may put some.
class MapEditor : public Scenario {
protected:
    // The request's file is always replaced by the one in the data folder. The lambda keeps its
    // own copy of the request, because it runs during the start, before the scene is loaded.
    void Open(MapEditorRequest request = {})
    {
        request.file = File();
        options.content = content.Path();
        options.scene = "MapEditor";
        options.beforeScene = [request] { PrepareMapEditor(request); };
        Start();
    }
    // The text has to be on disk before the scene starts, since the editor loads it then.
    void OpenMap(std::string_view areas)
    {
        data.Write("war.txt", std::string(header) + std::string(areas));
        Open();
    }
    // In a folder of its own, which the shipped pictures leave alone.
    static constexpr int testPictures = 9;
    // The files are empty: the tests that use them need no more than their names in the list. They
    // must be added before Open.
    void AddPictures(std::initializer_list<std::string_view> names) const
    {
        for (const std::string_view name : names)
            content.Write(fmt::format("tables/Sprites/War/{}/{}.png", testPictures, name), "");
    }
    std::filesystem::path File() const { return data.Path() / "war.txt"; }

    // The content holds the last cell made first, so the names are sorted to give a steady order.
    // The order is that of text, not of numbers. The editor's scene must be running.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const Ref<UI_MapArea>& cell : MapExtension::Ins().ui->Cells())
            names.push_back(cell->GetNode().name);
        std::ranges::sort(names);
        return names;
    }
    static UI_MapArea& Cell(int row, int column)
    {
        for (const Ref<UI_MapArea>& cell : MapExtension::Ins().ui->Cells())
            if (cell->CurRow == row && cell->CurColumn == column)
                return *cell;
        // A wrong row or column in a test fails with its place named, instead of going on with no
        // cell.
        throw DriverError(fmt::format("there is no cell {}-{}", row, column));
    }
    // Opens the cell editor on a cell, closing it first where it is open on another.
    void Choose(int row, int column)
    {
        if (Shows("close_btn"))
            driver->Tap("close_btn");
        // Read after the old editor is closed, and anew each time, because adding or removing an
        // object renames the cell. Reveal brings the cell into sight before the tap, as a large
        // grid may not show it.
        const std::string name = Cell(row, column).GetNode().name;
        driver->Reveal(name);
        driver->Tap(name);
    }
    void Fill(std::string_view input, std::string text)
    {
        Node& field = RequireActive(input);
        // Cleared first, so that the typed text replaces what an earlier step left instead of
        // being joined to it. The tap then gives the field the focus that typing needs.
        field.Get<InputField>()->SetText("");
        driver->Tap(input);
        driver->Type(std::move(text));
    }
    static bool CanPress(std::string_view button) { return RequireActive(button).Get<Button>()->IsInteractable(); }
    static std::string Message() { return TextOf("message_txt"); }
    // A marker's line with its markup.
    static std::string MarkerLine(std::string_view marker)
    {
        return RequireActive(fmt::format("{}/Label", marker)).Get<Text>()->GetText();
    }

    TempFolder content;
};

TEST_F(MapEditor, MakesANewGridOfLandWithOddRowsOneAreaLonger)
{
    AddPictures({"grass1", "land"});
    Open({.rows = 3, .columns = 4, .mapType = testPictures});
    // Four areas in rows 1 and 3 and three in row 2, so 11 in all.
    EXPECT_THAT(Names(), ElementsAre("1-1-land", "1-2-land", "1-3-land", "1-4-land", "2-1-land", "2-2-land", "2-3-land",
                                     "3-1-land", "3-2-land", "3-3-land", "3-4-land"));

    // The last cell made comes first, and each stands where the war map puts its area.
    const MapExtension& editor = MapExtension::Ins();
    EXPECT_EQ(editor.ui->content->Child(0).name, "3-4-land");
    // Compared with the function that the war map itself uses, so that the editor and the game
    // can't drift apart.
    EXPECT_EQ(Cell(2, 3).GetNode().AnchoredPosition(), AreaPosition(*editor.warConfig, {2, 3}));
    const WarConfig& layout = *editor.warConfig;
    EXPECT_EQ(editor.ui->content->Size(),
              Vec2(layout.area_weight * 9, layout.content_initHeight + layout.area_height * 8));
}

TEST_F(MapEditor, MakesGrassWhereTheFolderHasNoLand)
{
    AddPictures({"grass1"});
    // No "land" is in the folder, so the cells must fall back on grass1 and a warning must say
    // why.
    Open({.rows = 1, .columns = 2, .mapType = testPictures});
    EXPECT_THAT(Names(), ElementsAre("1-1-grass1", "1-2-grass1"));
    EXPECT_THAT(driver->log.TakeWarnings(), testing::Contains(HasSubstr("no picture \"land\"")));
}

TEST_F(MapEditor, DarkensTheCellUnderThePointer)
{
    Open({.rows = 1, .columns = 2});
    driver->Hold(0, {PointOf("1-1-land")});
    driver->Frames(1);
    EXPECT_EQ(Cell(1, 1).img->GetColor(), ParseColor("#666666"));
    EXPECT_EQ(Cell(1, 2).img->GetColor(), ParseColor("#ffffff"));
    // The same pointer moves from the first cell to the second and is then lifted. The first cell
    // must be back to white.
    driver->Hold(0, {PointOf("1-2-land")});
    driver->Lift(0);
    driver->Frames(1);
    EXPECT_EQ(Cell(1, 1).img->GetColor(), ParseColor("#ffffff"));
}

// Each of its words is in the language that it was started in, also the caption, the markers and the refusals.
TEST_F(MapEditor, SpeaksTheLanguageItWasAskedFor)
{
    // Each round starts the scene anew, so that a word left over from another language would show
    // as a difference.
    for (const Language language : {Language::EN, Language::ZH_CN, Language::ZH_HK}) {
        SCOPED_TRACE(NameOf(language));
        data.Write("war.txt",
                   std::string(header) + "1,1,1,grass1,,,,,1\n2,1,2,grass1,foodTime,90\n3,2,1,grass1,food1\n");
        Open({.language = std::string(NameOf(language))});
        Choose(1, 1);
        Fill("miracle_if", "999");
        driver->Tap("addMiracle_btn");
        driver->Frames(1);
        EXPECT_EQ(TextOf("areaTrans_txt"), Word("Editor.Cell", 1, 1));
        // The file holds 90 seconds and the marker shows minutes: 90 / 60 = 1.5.
        EXPECT_EQ(TextOf("1-2-grass1-foodTime-90/foodTime_go"), Word("Editor.Minutes", "1.5"));
        // The refusal names the input and how many miracles there are, taken from the loaded
        // config so that the test holds when the list grows.
        EXPECT_EQ(TextOf("message_txt"),
                  Word("Editor.NoMiracle", "999", MapExtension::Ins().config->Equipments.size()));
        // The audit runs in each language, because words of other lengths may not fit where the
        // English ones do.
        EXPECT_THAT(AuditScreen(), testing::IsEmpty());
        EXPECT_THAT(driver->log.TakeErrors(), testing::IsEmpty());
        // Ends this run of the scene before the next language starts its own.
        driver.reset();
    }
}

TEST_F(MapEditor, KeepsTheCellsContentInItsName)
{
    // Four files but three listed pictures: hill-1 is left out because of its hyphen.
    AddPictures({"grass1", "grass2", "land", "hill-1"});
    Open({.rows = 2, .columns = 2, .mapType = testPictures});
    Choose(1, 1);
    EXPECT_THAT(FindAll("pictures/Label"), testing::SizeIs(3)) << "a name with \"-\" would split the cell's";
    EXPECT_EQ(TextOf("areaTrans_txt"), "Cell 1-1");
    EXPECT_TRUE(Shows("land/Select_img"));
    EXPECT_FALSE(Shows("grass2/Select_img"));

    // Picture and object change apart from each other: a new picture keeps the diamonds, and
    // removing the diamonds keeps the picture. Each step builds on the cell that the last one
    // left, so the order matters.
    const std::vector<std::pair<Action, std::string>> steps = {
        {[&] { driver->Tap("grass2"); }, "1-1-grass2"},
        {[&] {
             Fill("diamond_if", "50");
             driver->Tap("addDiamond_btn");
         },
         "1-1-grass2-diamond-50"},
        {[&] { driver->Tap("grass1"); }, "1-1-grass1-diamond-50"},
        {[&] { driver->Tap("removeDiamond_btn"); }, "1-1-grass1"},
    };
    for (const auto& [step, name] : steps) {
        step();
        // Gives the editor a frame to take in the tap before the name is read.
        driver->Frames(1);
        EXPECT_EQ(Cell(1, 1).GetNode().name, name);
    }
    EXPECT_FALSE(Cell(1, 1).HaveDiamond);
    EXPECT_FALSE(Shows("diamond_go"));
    EXPECT_EQ(Cell(1, 1).CurSelectAreaName, "grass1");
    EXPECT_TRUE(Shows("grass1/Select_img"));
}

TEST_F(MapEditor, AddsAnEnemyOnlyWithGroupLevelAndScene)
{
    Open({.rows = 2, .columns = 2});
    Choose(2, 1);
    Fill("enemyGroup_if", "Scouts");
    Fill("enemyLv_if", "4");
    // Group and level are filled but the scene is not, so adding must still be barred. Removing is
    // barred too, as the cell holds no enemy yet.
    driver->Frames(1);
    EXPECT_FALSE(CanPress("addEnemy_btn"));
    EXPECT_FALSE(CanPress("removeEnemy_btn"));
    Fill("enemyBattleScene_if", "plain");
    driver->Frames(1);
    ASSERT_TRUE(CanPress("addEnemy_btn"));
    driver->Tap("addEnemy_btn");
    driver->Frames(1);

    // The fields follow one another in the order of the map text: object, group, level, scene.
    EXPECT_EQ(Cell(2, 1).GetNode().name, "2-1-land-enemy-Scouts-4-plain");
    EXPECT_EQ(RequireActive("2-1-land-enemy-Scouts-4-plain/enemy_go/Label").Get<Text>()->GetText(),
              "Lv:4\n<size=15>Group:Scouts</size>");
    // One object to a cell.
    EXPECT_TRUE(CanPress("removeEnemy_btn"));
    EXPECT_FALSE(CanPress("addEnemy_btn"));
    EXPECT_FALSE(CanPress("addFoodDouble_btn"));
}

// Each kind, added on an empty cell and taken off again: the fields that its name gets and its marker's line.
TEST_F(MapEditor, AddsAndRemovesEachKindWithItsFieldsAndMarker)
{
    // The suffix is what the object adds to the cell's name, and the marker is the node below the
    // cell that shows it. An empty text stands for a marker whose line is not compared.
    struct Case {
        std::string kind;
        std::vector<std::pair<std::string, std::string>> inputs;
        std::string suffix, marker, text;
    };
    // Minutes are rounded to two places and lose needless zeros: 100 seconds are 1.67 and 3600 are
    // 60. The iron's " 20 " must reach the name without its spaces.
    const std::vector<Case> cases = {
        {"Enemy",
         {{"enemyGroup_if", "g1"}, {"enemyLv_if", "5"}, {"enemyBattleScene_if", "grass"}},
         "-enemy-g1-5-grass",
         "enemy_go",
         "Lv:5\n<size=15>Group:g1</size>"},
        {"Food", {}, "-food1", "food_go", "#1"},
        {"FoodDouble", {}, "-foodDouble", "foodDouble_go", ""},
        {"FoodTime", {{"foodTime_if", "90"}}, "-foodTime-90", "foodTime_go", "1.5 min"},
        {"FoodTime", {{"foodTime_if", "100"}}, "-foodTime-100", "foodTime_go", "1.67 min"},
        {"FoodTime", {{"foodTime_if", "3600"}}, "-foodTime-3600", "foodTime_go", "60 min"},
        {"Diamond", {{"diamond_if", "50"}}, "-diamond-50", "diamond_go", "50"},
        {"Iron", {{"iron_if", " 20 "}}, "-iron-20", "iron_go", "20"},
        {"Miracle", {{"miracle_if", "miracle_1"}}, "-miracle_1", "miracle_go", ""},
    };
    // All cases share one cell in one run of the scene, so each must leave it empty for the next.
    Open({.rows = 2, .columns = 2});
    Choose(2, 1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.suffix);
        for (const auto& [input, text] : test.inputs)
            Fill(input, text);
        // The add button follows the inputs, so it is asked about after a frame.
        driver->Frames(1);
        ASSERT_TRUE(CanPress(fmt::format("add{}_btn", test.kind)));
        driver->Tap(fmt::format("add{}_btn", test.kind));
        driver->Frames(1);
        const std::string name = "2-1-land" + test.suffix;
        EXPECT_EQ(Cell(2, 1).GetNode().name, name);
        EXPECT_TRUE(Shows(name + "/" + test.marker));
        if (!test.text.empty())
            EXPECT_EQ(MarkerLine(name + "/" + test.marker), test.text);
        // One object to a cell: every other add waits, and only this kind's remove is offered.
        for (const std::string kind : {"Enemy", "Food", "FoodDouble", "FoodTime", "Diamond", "Iron", "Miracle"}) {
            EXPECT_FALSE(CanPress(fmt::format("add{}_btn", kind))) << kind;
            EXPECT_EQ(CanPress(fmt::format("remove{}_btn", kind)), kind == test.kind) << kind;
        }

        driver->Tap(fmt::format("remove{}_btn", test.kind));
        driver->Frames(1);
        EXPECT_EQ(Cell(2, 1).GetNode().name, "2-1-land");
        // Looks for the marker under the name that the cell had with its object. That name is
        // gone, so the checks of the plain name and of the flags are needed beside it.
        EXPECT_FALSE(Shows(name + "/" + test.marker));
        EXPECT_FALSE(Cell(2, 1).HaveEnemy || Cell(2, 1).HaveFood || Cell(2, 1).HaveFoodDouble ||
                     Cell(2, 1).HaveFoodTime || Cell(2, 1).HaveDiamond || Cell(2, 1).HaveIron ||
                     Cell(2, 1).HaveMiracle);
    }
    // The one carrot that was added has been taken off the count again.
    EXPECT_EQ(MapExtension::Ins().CurFoodCount, 0);
    // A tap on the cell being edited leaves its editor open.
    driver->Tap("2-1-land");
    EXPECT_TRUE(Shows("close_btn"));
}

TEST_F(MapEditor, GivesACarrotTheLowestNumberThatNoCellCarries)
{
    Open({.rows = 1, .columns = 4});
    // The carrots get the numbers 1, 2 and 3 in the order in which they are added.
    for (int column = 1; column <= 3; ++column) {
        Choose(1, column);
        driver->Tap("addFood_btn");
    }
    Choose(1, 4);
    driver->Frames(1);
    EXPECT_FALSE(CanPress("addFood_btn")) << "three carrots are on the map";

    // Removing from the first cell frees number 1 while 2 and 3 stay in use. The carrot on the
    // fourth cell must then take 1, since a count plus one would give a second 3.
    Choose(1, 1);
    driver->Tap("removeFood_btn");
    Choose(1, 4);
    driver->Tap("addFood_btn");
    EXPECT_THAT(Names(), ElementsAre("1-1-land", "1-2-land-food2", "1-3-land-food3", "1-4-land-food1"));
    EXPECT_EQ(TextOf("1-4-land-food1/food_go"), "#1");
    EXPECT_EQ(MapExtension::Ins().CurFoodCount, 3);
}

TEST_F(MapEditor, RefusesInputsThatWouldWriteABrokenMap)
{
    Open({.rows = 1, .columns = 2});
    Choose(1, 1);
    // One good value for every input, so that each add button can be pressed and a case has a
    // single bad value in it.
    const std::vector<std::pair<std::string, std::string>> sound = {
        {"enemyGroup_if", "Scouts"}, {"enemyLv_if", "4"}, {"enemyBattleScene_if", "plain"}, {"foodTime_if", "60"},
        {"diamond_if", "5"},         {"iron_if", "5"},    {"miracle_if", "miracle_2"},
    };
    for (const auto& [input, text] : sound)
        Fill(input, text);

    // A hyphen would split the cell's name and a comma would split the line of the file, so both
    // are refused in names. For miracles the number must be in the list and written plainly: 0 and
    // 999 are outside it, and miracle_01 is refused for its leading zero.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"foodTime_if", "an hour", "addFoodTime_btn"},  {"foodTime_if", "-60", "addFoodTime_btn"},
        {"diamond_if", "1.5", "addDiamond_btn"},        {"iron_if", "lots", "addIron_btn"},
        {"miracle_if", "miracle_0", "addMiracle_btn"},  {"miracle_if", "miracle_999", "addMiracle_btn"},
        {"miracle_if", "miracle_x", "addMiracle_btn"},  {"miracle_if", "wonder_1", "addMiracle_btn"},
        {"miracle_if", "miracle_01", "addMiracle_btn"}, {"enemyLv_if", "high", "addEnemy_btn"},
        {"enemyGroup_if", "Sc-outs", "addEnemy_btn"},   {"enemyBattleScene_if", "plain,1", "addEnemy_btn"},
    };
    for (const auto& [input, text, button] : cases) {
        // Clears the message of the case before. Two cases share a button or an input, and an old
        // refusal must not pass for a new one.
        MapExtension::Ins().ui->Tell("");
        Fill(input, text);
        driver->Tap(button);
        EXPECT_EQ(Cell(1, 1).GetNode().name, "1-1-land") << text;
        EXPECT_THAT(Message(), HasSubstr(text));
        // Puts the good value back, so that "high" as a level, for instance, can't be the reason
        // why the next case's group is refused. The search finds an entry for every input in the
        // cases; a new case on another input needs its good value in the list above.
        Fill(input, std::ranges::find(sound, input, &std::pair<std::string, std::string>::first)->second);
    }
    // With the good values back the same button works, so the refusals came from the inputs and
    // not from a button that does nothing.
    driver->Tap("addMiracle_btn");
    EXPECT_EQ(Cell(1, 1).GetNode().name, "1-1-land-miracle_2");
}

// In the editor's language, whether the reader of map texts or the editor itself refused the file.
TEST_F(MapEditor, ShowsWhyAMapCannotBeLoadedAndStartsAnEmptyGrid)
{
    using enum Language;
    const struct {
        std::string areas;
        Language language;
        // 0 for the text as a whole.
        int line;
        // A function rather than a string, because the words must be looked up once the editor
        // runs in the case's language, not while the table is built.
        std::function<std::string()> says;
    } cases[] = {
        {"0,1,1,grass1,,,,,1\n0,1,2,grass1,food4\n", EN, 4, [] { return Word("Editor.UnknownObject", "food4"); }},
        {"0,1,1,grass1,,,,,1\n0,1,2,grass1,food4\n", ZH_HK, 4, [] { return Word("Editor.UnknownObject", "food4"); }},
        {"0,1,1,grass1,,,,,1\n0,x,2,grass1,\n", ZH_CN, 4, [] { return Word("Editor.Map.Row", 1, "x"); }},
        {"0,1,1,grass1,,,,,1\n0,1,2,grass1,enemy,Sc-outs,2,\n", ZH_HK, 4,
         [] { return Word("Editor.Map.EnemyGroup", "Sc-outs"); }},
        {"0,1,1,grass1,,,,,1\n0,1,1,grass2,\n", ZH_CN, 4, [] { return Word("Editor.Map.Twice", "1-1"); }},
        {"0,1,1,grass1,\n", ZH_HK, 3, [] { return Word("Editor.Map.NoFolder", 8); }},
        {"", EN, 0, [] { return Word("Editor.Map.NoAreas"); }},
        {"0,1,1,grass1,,,,,1\n0,1,2,grass1,miracle_999\n", ZH_HK, 4, [] { return Word("Editor.NoSuchMiracle", 999); }},
        {"0,1,1,grass1,,,,,sea\n", EN, 3, [] { return Word("Editor.FolderNotNumber", "sea"); }},
        {"0,1,1,grass1,,,,,1\n0,1,2,grass-1,\n", ZH_CN, 4, [] { return Word("Editor.NoPlainPicture", "grass-1"); }},
        // A picture lies in the map's folder, and nowhere else.
        {"0,1,1,../2/grass1,,,,,1\n", EN, 3, [] { return Word("Editor.NoPlainPicture", "../2/grass1"); }},
        {"0,1,1,grass1,,,,,1\n0,1,2,..,\n", EN, 4, [] { return Word("Editor.NoPlainPicture", ".."); }},
        {"0,1,1,grass1,,,,,1\n0,1,2,hill\\1,\n", EN, 4, [] { return Word("Editor.NoPlainPicture", "hill\\1"); }},
    };
    for (const auto& [areas, language, line, says] : cases) {
        SCOPED_TRACE(NameOf(language) + ": " + areas);
        data.Write("war.txt", std::string(header) + areas);
        Open({.language = std::string(NameOf(language))});
        // The place comes before the reason, with the line left out where the text as a whole is
        // at fault.
        const std::string where = line > 0 ? fmt::format("war.txt:{}: ", line) : "war.txt: ";
        EXPECT_THAT(Message(), HasSubstr(where + says()));
        // Eleven rows of six columns, less one area in each of the five even rows: 66 - 5 = 61.
        EXPECT_EQ(Names().size(), 11u * 6 - 5) << "the default grid";
        // Saving the empty grid would lose the file.
        driver->Tap("save_btn");
        EXPECT_EQ(Message(), Word("Editor.NotSaved", File().string()));
        // Compared as raw text, so that even a harmless rewriting of the refused file would be
        // noticed.
        EXPECT_EQ(data.Read("war.txt"), std::string(header) + areas);
        // Each case needs a start of its own, since the file is read when the scene starts.
        driver->Quit();
    }
}

// Each kind of line of a map text, as its cell shows it.
TEST_F(MapEditor, LoadsEachKindOfLineIntoItsCell)
{
    // The line lacks the leading id, which is added when the map is put together. The last field
    // asks the cell for the flag of its kind.
    struct Case {
        std::string line, name, marker, text;
        bool (*has)(const UI_MapArea&);
    };
    // The first line also carries the pictures' folder in its ninth field, so it must stay first.
    // The enemy without a scene keeps an empty last field, which leaves its name ending in "-".
    const std::vector<Case> cases = {
        {"1,1,grass1,,,,,2", "1-1-grass1", "", "", nullptr},
        {"1,2,grass2,food3", "1-2-grass2-food3", "food_go", "#3", [](const UI_MapArea& c) { return c.HaveFood; }},
        {"1,3,road1,foodDouble", "1-3-road1-foodDouble", "foodDouble_go", "",
         [](const UI_MapArea& c) { return c.HaveFoodDouble; }},
        {"2,1,grass1,foodTime,5400", "2-1-grass1-foodTime-5400", "foodTime_go", "90 min",
         [](const UI_MapArea& c) { return c.HaveFoodTime; }},
        {"2,2,grass1,diamond,50", "2-2-grass1-diamond-50", "diamond_go", "50",
         [](const UI_MapArea& c) { return c.HaveDiamond; }},
        {"2,3,grass1,iron,20", "2-3-grass1-iron-20", "iron_go", "20", [](const UI_MapArea& c) { return c.HaveIron; }},
        {"3,1,grass1,enemy,g1,5,", "3-1-grass1-enemy-g1-5-", "enemy_go", "Lv:5\n<size=15>Group:g1</size>",
         [](const UI_MapArea& c) { return c.HaveEnemy; }},
        {"3,2,grass1,miracle_2", "3-2-grass1-miracle_2", "miracle_go", "",
         [](const UI_MapArea& c) { return c.HaveMiracle; }},
    };
    std::string areas;
    for (const Case& test : cases)
        areas += "0," + test.line + "\n";
    OpenMap(areas);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        const std::vector<std::string> names = Names();
        // Stops the test here if the cell is missing, as the steps below would look for it by that
        // name.
        ASSERT_THAT(names, testing::Contains(test.name));
        // The plain area has no marker and its flag function is null, so it must be left before
        // that function is called.
        if (test.marker.empty())
            continue;
        EXPECT_TRUE(Shows(test.name + "/" + test.marker));
        if (!test.text.empty())
            EXPECT_EQ(MarkerLine(test.name + "/" + test.marker), test.text);
        EXPECT_TRUE(test.has(*RequireActive(test.name).Get<UI_MapArea>()));
    }
    // The map's own folder, 2, which the start-up chose from the text: its pictures are listed and saved with it.
    EXPECT_EQ(MapExtension::Ins().MapType, 2);
    Choose(1, 1);
    // The picture "land" was not put there by the test, so finding it shows that the list comes
    // from the map's folder.
    EXPECT_THAT(FindAll("pictures/content/land"), testing::SizeIs(1));
    driver->Tap("save_btn");
    EXPECT_EQ(MapText::Parse(data.Read("war.txt"), "saved").mapType, "2");
}

TEST_F(MapEditor, SaysInItsLanguageThatAFileCouldNotBeWritten)
{
    Open({.rows = 1, .columns = 2, .language = "ZH_HK"});
    // Fails just the writing of war.txt, as a full disk would, and lets all other file steps
    // through.
    Files::InjectFaults([](FileStep step, const Files::Path& file) {
        return step == FileStep::Write && file.filename() == "war.txt" ? FileFault::DiskFull : FileFault::None;
    });
    driver->Tap("save_btn");
    // The fault applies to all file access until it is taken away, so it goes before the checks
    // below can end the test.
    Files::InjectFaults({});
    EXPECT_EQ(Message(), Word("Editor.NotWritten", File().string()));
    // The test never wrote this file itself, so anything found here would be a remnant of the
    // failed save.
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The system's reason is for the developers' log.
    EXPECT_THAT(driver->log.TakeWarnings(), testing::Contains(HasSubstr("war.txt")));
}

TEST_F(MapEditor, SavesALoadedMapAsItWasRead)
{
    // Holds every kind of object once, and an enemy without a scene, so that losing a field of any
    // kind shows after saving.
    const std::string areas = "0,1,1,grass1,,,,,1\n0,1,2,hill1,food1\n0,1,3,grass2,foodTime,90\n"
                              "0,2,1,grass1,enemy,Scouts,4,\n0,2,2,lake1,diamond,50\n0,3,1,grass1,iron,20\n"
                              "0,3,2,grass1,miracle_3\n0,3,3,road1,foodDouble\n";
    OpenMap(areas);
    EXPECT_EQ(TextOf("1-3-grass2-foodTime-90/foodTime_go"), "1.5 min");
    EXPECT_EQ(TextOf("1-2-hill1-food1/food_go"), "#1");
    EXPECT_TRUE(Cell(3, 2).HaveMiracle);
    EXPECT_EQ(MapExtension::Ins().CurFoodCount, 0) << "the loaded carrots are not counted";

    driver->Tap("save_btn");
    // Both texts are read by the same parser and compared field by field, because the saved file
    // may differ in trailing commas without being another map.
    const MapText before = MapText::Parse(std::string(header) + areas, "before");
    const MapText after = MapText::Parse(data.Read("war.txt"), "after");
    EXPECT_EQ(after.mapType, "1");
    ASSERT_EQ(after.areas.size(), before.areas.size());
    for (size_t i = 0; i < before.areas.size(); ++i) {
        std::vector<std::string> fields = before.areas[i].fields, saved = after.areas[i].fields;
        // Brings short and long lines to the eight fields from id to scene. The ninth, the
        // pictures' folder, is cut off here and has been checked as the map type above.
        fields.resize(8);
        saved.resize(8);
        // Starts at the second field, so the ids may change. Areas are matched by their place in
        // the file, which means that saving must also keep their order.
        EXPECT_EQ(std::vector(saved.begin() + 1, saved.end()), std::vector(fields.begin() + 1, fields.end()));
    }

    driver->Quit();
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "keys.json")) << "quitting forgets the keys";
}

} // namespace
