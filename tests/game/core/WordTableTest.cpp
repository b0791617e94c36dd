/*
 * Checks how a table of tab-separated texts is read and that mistakes are reported with file, line
 * and key.
 */
#include "game/core/WordTable.h"

#include "engine/base/Value.h"

#include <gmock/gmock.h>

namespace {

TEST(WordTable, ReadsThreeLanguagesSideBySide)
{
    WordTable table;
    // The three sizes at the end belong to the languages in column order, so 22 is for EN and 30
    // for ZH_HK.
    table.Add("# comment\r\n\r\n级\tLv {0}\t{0}级\t{0}級\t22 -1 30\r\n", "a.tsv");
    EXPECT_EQ(table.Find("级", Language::EN)->word, "Lv {0}");
    EXPECT_EQ(table.Find("级", Language::ZH_CN)->fontSize, -1);
    EXPECT_EQ(table.Find("级", Language::ZH_HK)->fontSize, 30);
    EXPECT_EQ(table.Find("# comment", Language::EN), nullptr);
}

TEST(WordTable, MistakesNameFileLineAndKey)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\nkey\tone\ttwo", "b.tsv:2: key: a line has"},
        {"key\tone\t\tthree", "b.tsv:1: key: ZH_CN has no text"},
        {"key\t{0}\t{0}\t{1}", "b.tsv:1: key: ZH_HK has other placeholders"},
        {"key\ta\tb\tc\t20", "b.tsv:1: key: the font sizes"},
        {"old\ta\tb\tc", "b.tsv:1: old: is already given at a.tsv:1"}};
    for (const auto& [text, message] : cases) {
        WordTable table;
        // Gives the last case a key to collide with.
        table.Add("old\ta\tb\tc", "a.tsv");
        EXPECT_THAT([&] { table.Add(text, "b.tsv"); }, testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
    }
}

} // namespace
