/*
 * Bakes a small content folder, changes something, bakes again, and compares the sources redone
 * and the files left with what the change should touch. The constructor ends with a full bake, so
 * each test starts from current resources. Baked also insists on a run without errors; tests that
 * expect errors call Bake directly.
 */
#include "bake/BakeFixture.h"
#include "bake/Files.h"

namespace fs = std::filesystem;
using namespace testing;

namespace {

class Baking : public BakeFixture {
protected:
    Baking()
    {
        WriteParts("2", "3");
        Write("art/a.svg", R"(<svg width="8" height="8"><outer/></svg>)");
        Write("art/b.svg", R"(<svg width="8" height="8"><other/></svg>)");
        Write("art/Cards/c.svg", R"(<svg width="8" height="8"><picture src="a"/></svg>)");
        Write("templates/Prefabs/UI/X.yaml", "name: X\n");
        Baked();
    }

    // Each radius reaches different pictures: inner goes through outer to a.svg and on to c.svg,
    // which draws a, while other reaches b.svg alone and is the one part that uses red.
    void WriteParts(const std::string& inner, const std::string& other)
    {
        Write("art/parts/shapes.svg", R"(<svg><part name="outer"><inner/></part><part name="inner"><circle r=")" +
                                          inner + R"("/></part><part name="other"><circle fill="red" r=")" + other +
                                          R"("/></part></svg>)");
    }
};

TEST_F(Baking, RedoesOnlyWhatAChangeTouches)
{
    EXPECT_THAT(Baked(), IsEmpty());

    WriteParts("4", "3");
    EXPECT_THAT(Baked(), ElementsAre("art/Cards/c.svg", "art/a.svg"));

    // Nothing uses the new blue and only b.svg uses red, so a changed palette file must not redo
    // the other two.
    Write("art/parts/palette.svg", R"(<svg><palette ink="#000000" red="#ee0000" blue="#0000ff"/></svg>)");
    EXPECT_THAT(Baked(), ElementsAre("art/b.svg"));

    Write("art/a.svg", R"(<svg width="9" height="8"><outer/></svg>)");
    EXPECT_THAT(Baked(), ElementsAre("art/Cards/c.svg", "art/a.svg"));

    fs::remove(options.resources / "b.png");
    EXPECT_THAT(Baked(), ElementsAre("art/b.svg"));
}

TEST_F(Baking, RedoesPicturesWhenTheirRecipeChanges)
{
    options.code = folder.Path() / "code";
    folder.Write("code/image/Image.cpp", "changed");
    EXPECT_THAT(Baked(), ElementsAre("art/Cards/c.svg", "art/a.svg", "art/b.svg"));
}

TEST_F(Baking, StaysCurrentWhenCopiedElsewhere)
{
    const TempFolder elsewhere;
    fs::copy(folder.Path(), elsewhere.Path(), fs::copy_options::recursive);
    // Whatever the bake remembers must have come along in the copied folder and must not depend on
    // its absolute path.
    options = {elsewhere.Path() / "content", elsewhere.Path() / "out"};
    EXPECT_THAT(Baked(), IsEmpty());
}

TEST_F(Baking, RemovesItsOwnStaleProductsAndNothingElse)
{
    folder.Write("out/stranger.txt", "kept");
    fs::remove(options.content / "art/Cards/c.svg");
    fs::create_directory(options.content / "tables");
    // The same resource now comes from tables, so clearing up after the vanished template must not
    // take X.yaml away.
    fs::rename(options.content / "templates/Prefabs", options.content / "tables/Prefabs");
    Write("art/b.svg", R"(<svg width="8" height="8"><variant name="b2"/></svg>)");
    Baked();

    EXPECT_FALSE(Exists("Cards"));
    EXPECT_FALSE(Exists("b.png"));
    EXPECT_EQ(Resource("Prefabs/UI/X.yaml"), "name: X\n");
    EXPECT_EQ(Resource("stranger.txt"), "kept");
    EXPECT_EQ(Resource("pictures.tsv"), "a\t8\t8\t0\t0\t0\t0\nb2\t8\t8\t0\t0\t0\t0\n");
}

TEST_F(Baking, LeavesTheRestForLaterWhenGivenAPrefix)
{
    WriteParts("4", "5");
    // The prefix is matched without the leading art/. All three pictures are out of date here, and
    // the two passed over must stay due for the next full run.
    options.only = {"Cards/"};
    EXPECT_THAT(Baked(), ElementsAre("art/Cards/c.svg"));
    EXPECT_TRUE(Exists("b.png"));
    options.only.clear();
    EXPECT_THAT(Baked(), ElementsAre("art/a.svg", "art/b.svg"));
}

TEST_F(Baking, ReportsAFaultyPartOnceOnEveryRunAndBakesTheRest)
{
    // Both a.svg and c.svg run into this radius, yet one error is expected. The second run must
    // report it again, so a failed picture cannot count as done.
    WriteParts("{oops}", "5");
    EXPECT_THAT(Bake(options).baked, ElementsAre("art/b.svg"));
    EXPECT_THAT(Bake(options).errors, ElementsAre(EndsWith("parts/shapes.svg:1: r: unknown name 'oops'")));
}

TEST_F(Baking, RefusesTwoSourcesOfOneResourceAndRecovers)
{
    Write("tables/Prefabs/UI/X.yaml", "an intruder");
    EXPECT_THAT(Bake(options).errors, ElementsAre(HasSubstr("Prefabs/UI/X.yaml is also made by")));
    fs::remove_all(options.content / "tables");
    Baked();
    EXPECT_EQ(Resource("Prefabs/UI/X.yaml"), "name: X\n");
}

TEST_F(Baking, RedoesSoundsWhenTheirInstrumentsChange)
{
    for (const char* name : {"Coin.yaml", "instruments.yaml"})
        Write(std::string("sound/") + name, ReadFile(fs::path(WARREN_CONTENT) / "sound" / name));
    Baked();
    EXPECT_THAT(Resource("Sound/Coin.wav"), StartsWith("RIFF"));
    // One more newline changes no instrument, but the sound is still due.
    Write("sound/instruments.yaml", folder.Read("content/sound/instruments.yaml") + "\n");
    EXPECT_THAT(Baked(), ElementsAre("sound/Coin.yaml"));
}

} // namespace
