/*
 * Reads the tab-separated word files into one map by key and looks texts up in it. Shipped builds
 * the table on the first call and returns the same one afterwards; Add splits a file into lines,
 * and AddLine checks each line in full before its row enters the map. A bad line throws a
 * DataError that names file, line and key, so a mistake in the data stops the loading.
 */
#include "game/core/WordTable.h"

#include "engine/base/Resources.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"

#include <bitset>

namespace {

constexpr Language columns[] = {Language::EN, Language::ZH_CN, Language::ZH_HK};

// Which of {0} to {9} occur in the word. Order and repetition do not count, so a translation may
// move a placeholder or use it twice.
std::bitset<10> PlaceholdersOf(std::string_view word)
{
    std::bitset<10> used;
    for (size_t i = 0; i < used.size(); ++i)
        used[i] = Contains(word, fmt::format("{{{}}}", i));
    return used;
}

} // namespace

const WordTable& WordTable::Shipped()
{
    auto& shipped = Service<std::optional<WordTable>>();
    if (!shipped) {
        // Filled apart and stored only when every file has been read: if Add throws, `shipped`
        // stays empty and the next call starts again instead of finding half a table.
        WordTable table;
        for (const std::string& path : Resources::List("Words", ".tsv"))
            table.Add(Resources::Read(path, ".tsv").value_or(""), path + ".tsv");
        shipped = std::move(table);
    }
    return *shipped;
}

void WordTable::Add(std::string_view text, const std::string& file)
{
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that the reported number is the
        // one an editor shows.
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!Trim(line).empty() && !line.starts_with('#'))
            AddLine(line, fmt::format("{}:{}", file, number));
    }
}

void WordTable::AddLine(std::string_view line, const std::string& place)
{
    const std::vector<std::string_view> cells = Split(line, '\t');
    const std::string id(cells.front());
    const auto fail = [&](std::string_view what) { throw DataError(fmt::format("{}: {}: {}", place, id, what)); };
    if (cells.size() != 4 && cells.size() != 5)
        fail("a line has a key, three texts and optionally font sizes, with tabs between them");
    const std::vector<std::string_view> sizes = Split(cells.size() == 5 ? cells[4] : "-1 -1 -1", ' ');

    Row row{.place = place};
    for (size_t i = 0; i < std::size(columns); ++i) {
        const std::string_view word = cells[i + 1];
        const auto size = sizes.size() == std::size(columns) ? ParseNumber<int>(sizes[i]) : std::nullopt;
        if (!size)
            fail("the font sizes must be three whole numbers");
        if (word.empty())
            fail(NameOf(columns[i]) + " has no text");
        if (PlaceholdersOf(word) != PlaceholdersOf(cells[1]))
            fail(NameOf(columns[i]) + " has other placeholders than EN");
        // The columns of the file follow `columns`, while the array is indexed by the value of
        // Language, so the two orders may differ.
        row.languages[size_t(columns[i])] = {id, std::string(word), *size};
    }
    // emplace leaves a row that is already there as it was, so the message can name the place of
    // the first one.
    if (const auto [existing, isNew] = rows.emplace(id, std::move(row)); !isNew)
        fail("is already given at " + existing->second.place);
}

const LocalizationConfig* WordTable::Find(std::string_view id, Language language) const
{
    const auto row = rows.find(id);
    return row == rows.end() ? nullptr : &row->second.languages.at(size_t(language));
}
