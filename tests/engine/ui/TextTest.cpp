/*
 * Lays out and draws real fonts and checks line breaks, overflow, shrinking, alignment, outlines
 * and the glyph atlas. Make builds a text node, Lines shows where it broke and Drawn gives the
 * bounds of its quads. Layout and mesh are read straight after a change, mostly without a frame
 * between, so a text has to bring itself up to date when asked. The last test needs no engine and
 * covers finding and opening font files.
 */
#include "engine/ui/Text.h"

#include "engine/base/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/FontFiles.h"
#include "engine/render/GlyphAtlas.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

class TextTest : public EngineTest {
protected:
    static Text& Make(std::string_view words, Vec2 size, std::string_view fields = "size: 20")
    {
        Text& text = *Build(fmt::format("{{size: [{}, {}], Text: {{{}}}}}", size.x, size.y, fields)).Get<Text>();
        // Set apart from the markup, so that words with tags, quotes or line breaks need no
        // escaping.
        text.SetText(words);
        return text;
    }

    // Joins the lines with a bar, so an empty line shows as two bars in a row and a final line
    // break as a bar at the end.
    static std::string Lines(Text& text)
    {
        std::string lines;
        for (int i = 0; i < text.Layout().LineCount(); ++i)
            lines += (i ? "|" : "") + text.Layout().LineText(i);
        return lines;
    }

    static Rect Drawn(Text& text)
    {
        // Starts inside out, so the first quad sets the bounds; a text without quads would leave
        // them infinite.
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const UiMesh::Quad& quad : text.Mesh().quads)
            bounds = bounds.Union({quad.corners[0].position, quad.corners[2].position});
        return bounds;
    }

    GlyphAtlas& atlas = Service<GlyphAtlas>();
};

TEST_F(TextTest, WrapsLatinAtWordsAndChineseAroundPunctuation)
{
    // At size 20 a width of 85 holds four Chinese characters. A full stop may not begin a line and
    // takes the character before it along, an opening bracket may not end one, and a number keeps
    // its percent sign.
    const std::pair<const char*, const char*> cases[] = {
        {"one two   three", "one two|three"}, {"well-known", "well-|known"},     {"a\n\nb\n", "a||b|"},
        {"一二三四五六", "一二三四|五六"},    {"一二三四。五", "一二三|四。五"}, {"一二三（四）", "一二三|（四）"},
        {"一二三12.5%", "一二三|12.5%"}};
    for (const auto& [words, lines] : cases) {
        Text& text = Make(words, {85, 200});
        EXPECT_EQ(Lines(text), lines);
        EXPECT_FALSE(text.Overflows()) << words;
    }
}

TEST_F(TextTest, OverflowIsJudgedByTheGlyphs)
{
    // The digits fit a height of 16 although the font size is 20; at 12 their shapes no longer do.
    EXPECT_FALSE(Make("1240", {200, 16}).Overflows());
    EXPECT_TRUE(Make("1240", {200, 12}).Overflows());
    EXPECT_TRUE(Make("one two three", {85, 25}).Overflows());
    EXPECT_TRUE(Make("one two three", {85, 200}, "size: 20, wrap: false").Overflows());
    EXPECT_TRUE(Make("Civilisation", {85, 200}).Overflows());
    EXPECT_TRUE(Make("兔子", {0, 0}).Overflows());
    EXPECT_FALSE(Make("", {0, 0}).Overflows());
}

TEST_F(TextTest, ShrinksNoMoreThanNeededRatherThanSplitAWord)
{
    Text& text = Make("一二三四", {100, 30}, "size: 40, minSize: 20");
    // Four characters in a width of 100 leave 25 for each, which is preferred to wrapping at a
    // larger size.
    EXPECT_EQ(text.UsedFontSize(), 25);
    text.GetNode().SetSize({300, 60});
    EXPECT_EQ(text.UsedFontSize(), 40);

    text.SetText("Civilisation");
    text.GetNode().SetSize({150, 300});
    EXPECT_EQ(Lines(text), "Civilisation");
    EXPECT_FALSE(text.Overflows());
    text.GetNode().SetSize({50, 300});
    // Shrinking stops at minSize, and a word that is still too wide then counts as overflow.
    EXPECT_EQ(text.UsedFontSize(), 20);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, FitsItsPreferredSizeAndMeasuresWithoutRasterising)
{
    Text& text = Make("Carrots <size=40>兔</size> grow", {60, 10});
    // Measured at the node's width of 60, where the text wraps; at its preferred width it needs a
    // single line.
    const float wrappedHeight = text.PreferredHeight();
    text.GetNode().SetSize({text.PreferredWidth(), 10});
    EXPECT_EQ(text.PreferredHeight(), 50);
    EXPECT_GT(wrappedHeight, 50);
    EXPECT_EQ(text.Layout().LineCount(), 1);
    // No mesh has been asked for, so measuring alone must have put nothing in the atlas.
    EXPECT_EQ(atlas.PageCount(), 0);
}

TEST_F(TextTest, AlignsWhatTheEyeSees)
{
    // The middle of the drawn quads, not of the line box, has to lie within 1.5 of the node's
    // centre.
    for (const char* words : {"HOH", "808", "国田"})
        EXPECT_LE(glm::length(Drawn(Make(words, {300, 80}, "size: 40")).Center()), 1.5f) << words;
    const Rect corner = Drawn(Make("H", {300, 80}, "size: 20, align: top-right"));
    EXPECT_NEAR(corner.max.x, 150, 3);
    EXPECT_NEAR(corner.max.y, 36, 3);
    // The box reaches down to -9, and the letter must not hang out of it.
    EXPECT_GE(Drawn(Make("H", {300, 18}, "size: 20, align: top")).min.y, -9);
}

TEST_F(TextTest, OutlinesLieBeneathAllFills)
{
    Text& text = Make("a <color=red>b</color>", {200, 50}, "outline: 3, color: '#00ff0080'");
    const auto& quads = text.Mesh().quads;
    // Two visible letters give an outline and a fill each; the space gives no quad. Both outlines
    // come first, or the second would cover part of the first letter.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_TRUE(quads[0].isOutline && quads[1].isOutline && !quads[2].isOutline);
    EXPECT_NEAR(quads[2].corners[0].position.x - quads[0].corners[0].position.x, 3, 0.01);
    // The fill's vertices are opaque although the text's colour is half transparent.
    EXPECT_EQ(quads[2].corners[0].color, (Color{0, 1, 0}));
    EXPECT_EQ(quads[3].corners[0].color, (Color{1, 0, 0}));

    text.SetRich(false);
    EXPECT_EQ(text.PlainText(), text.GetText());
    // Comparing characters with bytes works because this text is plain ASCII, with its tags now
    // counted as letters.
    EXPECT_EQ(text.Layout().Characters().size(), text.GetText().size());
}

TEST_F(TextTest, AWideOutlineLeavesNoPinholes)
{
    for (const char32_t code : std::u32string_view(U"月目田器e8")) {
        const GlyphBitmap rim = Font::Rasterise(code, {.size = 100, .outline = 20});
        // The margins leave out the soft outer edge, so a pixel below 255 in here would be a hole
        // between stroke and outline.
        for (int y = 30; y < rim.size.y - 45; ++y)
            for (int x = 30; x < rim.size.x - 30; ++x)
                ASSERT_EQ(rim.coverage[y * rim.size.x + x], 255) << uint32_t(code) << " at " << x << ", " << y;
    }
}

TEST_F(TextTest, GlyphsFollowTheWindowWithoutGrowingTheAtlas)
{
    Text& text = Make("Warren 兔子的文明", {700, 100}, "size: 60, outline: 6");
    for (int width = 400; width <= 1500; width += 25) {
        Screen::SetSize({width, 3000});
        Frames();
        const UiVertex* corners = text.Mesh().quads.at(0).corners;
        const float texels = (corners[2].uv.x - corners[0].uv.x) * GlyphAtlas::pageSize;
        // The canvas is 750 wide, so a quad's width times width / 750 is its size in pixels. Equal
        // texels mean that glyphs are drawn anew for the window and not stretched.
        EXPECT_NEAR(texels, (corners[2].position.x - corners[0].position.x) * float(width) / 750, 0.01);
    }
    // 45 window widths have each needed their own glyph size, and one page must still do.
    EXPECT_EQ(atlas.PageCount(), 1);
}

TEST_F(TextTest, AFullAtlasStartsAgainAndTextsFollow)
{
    Text& text = Make("a", {50, 50});
    const auto firstPage = text.Mesh().quads.at(0).texture;
    // Each size is a new glyph for the atlas, so the pages run out and it has to start over.
    for (int i = 0; i < 5 * GlyphAtlas::pageLimit; ++i)
        atlas.Find(U'国', {.size = 500.0f + float(i)});
    EXPECT_LE(atlas.PageCount(), GlyphAtlas::pageLimit);
    // The text was not touched, yet it must not go on using the page it had before.
    EXPECT_NE(text.Mesh().quads.at(0).texture, firstPage);
}

TEST_F(TextTest, FontKernsFallsBackAndFollowsTheScript)
{
    EXPECT_LT(Font::Kerning('A', 'V'), -0.01);
    EXPECT_LT(Font::Kerning('T', 'o'), -0.01);
    // The two characters come from different fonts, which share no kerning.
    EXPECT_EQ(Font::Kerning('A', U'兔'), 0);
    EXPECT_TRUE(Font::Covers(U'é') && Font::Covers(U'龜'));
    EXPECT_FALSE(Font::Covers(U'🐇'));

    // The traditional full stop stands in the middle of its square.
    Text& text = Make("。", {100, 100}, "size: 40");
    const float simplified = Drawn(text).Center().y;
    Font::SetChineseScript(ChineseScript::Traditional);
    // The same text is drawn again without being set, so it must notice the change of script by
    // itself.
    EXPECT_GT(Drawn(text).Center().y, simplified + 5);
}

TEST(FontFiles, AreFoundAtAnyDepthAndRefusedWhenDamaged)
{
    const TempFolder temp;
    const std::filesystem::path file = temp.Path() / "some/depth/B.ttf";
    temp.Write("some/depth/B.ttf", "no font");
    // The first folder does not exist and has to be passed over without an error.
    const std::filesystem::path folders[] = {temp.Path() / "absent", temp.Path()};
    const std::string_view names[] = {"A.ttf", "B.ttf"};

    EXPECT_EQ(FindFontFile(names, folders), file);
    EXPECT_FALSE(FindFontFile(std::span(names).first(1), folders));
    // The search goes by name alone; the damage comes out when the file is opened as a font.
    EXPECT_THROW(Typeface(file, "B"), std::runtime_error);
}

} // namespace
