/*
 * Checks how inline color and size tags are parsed, stripped and counted, and how text is decoded
 * from UTF-8 along the way. Text that does not form a valid pair of tags has to come through
 * unchanged.
 */
#include "engine/ui/Markup.h"
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

TEST(Markup, OnlyWellFormedPairsAreTags)
{
    EXPECT_EQ(StripMarkup("<color=#ff000080>a<size=30>兔</size></color><color=red>b</color>"), "a兔b");
    EXPECT_EQ(StripMarkup("1 < 2 <<size=9>x</size>>"), "1 < 2 <x>");
    // The closing tag pairs with the nearest open one, which leaves the outer tag as plain text.
    EXPECT_EQ(StripMarkup("<size=9><size=8>x</size>"), "<size=9>x");
    for (const char* literal :
         {"<b>a</b>", "<color=red>a", "a</size>", "<color=#12>a</color>", "<color=mud>a</color>", "<size=0>a</size>",
          "<size=nan>a</size>", "<size=1e9>a</size>", "<size=9>a</color>", "<"})
        EXPECT_EQ(StripMarkup(literal), literal);
}

TEST(Markup, ClosingATagRestoresTheOuterStyle)
{
    const auto text = ParseMarkup("<color=red>a<size=40><color=#0000ff>b</color>c</size></color>d");
    ASSERT_EQ(text.size(), 4u);
    // The runs are a, b, c and d. Blue hides red for b alone, and c gets red back while keeping
    // size 40.
    EXPECT_EQ(text[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(text[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(text[2].size, 40);
    EXPECT_FALSE(text[0].size || text[3].size || text[3].color);
}

TEST(Markup, PrefixCountsCodePointsAndKeepsTagsWhole)
{
    const std::string text = "兔<color=red>a<size=9>子</size></color>!";
    // The index is the count of visible characters. A cut inside a tag closes it, and a tag with
    // nothing visible yet is left out; counts past the end give the whole text.
    const std::string prefixes[] = {"",   "兔", "兔<color=red>a</color>", "兔<color=red>a<size=9>子</size></color>",
                                    text, text};
    EXPECT_EQ(VisibleLength(text), 4);
    for (int count = 0; count < 6; ++count)
        EXPECT_EQ(VisiblePrefix(text, count), prefixes[count]);
}

TEST(Markup, MalformedUtf8ReadsAsReplacementCharacters)
{
    EXPECT_EQ(StripMarkup("é🐇"), "é🐇");
    // A broken lead byte must not swallow the tag after it, and a cut-off sequence yields one
    // replacement per byte.
    EXPECT_EQ(StripMarkup("\xe5<size=9>x</size>\xe5\x85"), "\ufffdx\ufffd\ufffd");
    // Overlong, a surrogate, and past the last code point.
    for (const std::string bytes : {"\xc0\xbc", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_EQ(VisibleLength(bytes), int(bytes.size()));
}

TEST(Markup, ChineseIsToldFromLatinAndSymbols)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"Population 1.0/sec", false},
        {"Café ½ — “ok” 🐇 ×2", false},
        {"", false},
        {"兔子", true},
        {"Lv 5 级", true},
        {"ok！", true},
        {"繁體", true},
        {"\xe5\x85", false},
    };
    for (const auto& [text, isChinese] : cases)
        EXPECT_EQ(HasCjk(text), isChinese) << text;
}
