/*
 * Splits comma-separated text into rows of Values that carry their file, line and column, so a
 * conversion that fails later can still name the place. Load fetches the text and Parse cuts it
 * up. LoadNamed builds on both and turns the rows into maps keyed by the names in the first line.
 */
#include "game/data/CsvTable.h"

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"

namespace {

std::string ColumnName(size_t column)
{
    return fmt::format("column {}", column + 1);
}

} // namespace

void CsvRow::Fail(size_t column, std::string_view what) const
{
    cells.Fail(ColumnName(column), what);
}

const Value& CsvRow::Cell(size_t column) const
{
    if (column >= size())
        Fail(column, "is missing");
    return cells.items[column];
}

Value CsvRow::ListCell(size_t column) const
{
    // Copying the cell keeps its place for messages. Empty pieces are dropped, so "3  5" with two
    // blanks gives two values, and an empty cell gives an empty list.
    Value list = Cell(column);
    list.kind = Value::Kind::List;
    for (const std::string_view piece : Split(Text(column), ' '))
        if (!piece.empty())
            list.items.push_back(Value::Scalar(std::string(piece), cells));
    return list;
}

std::vector<CsvRow> CsvTable::Load(std::string_view path, int headerLines)
{
    const std::string file = fmt::format("{}.csv", path);
    const auto text = Resources::ReadText(path);
    if (!text)
        throw DataError(file + ": there is no such table");
    return Parse(*text, file, headerLines);
}

std::vector<CsvRow> CsvTable::Parse(std::string_view text, const std::string& file, int headerLines)
{
    std::vector<CsvRow> rows;
    Value place{.kind = Value::Kind::List, .file = std::make_shared<const std::string>(file)};
    const std::string plain = ReplaceAll(text, "\r", "");
    for (const std::string_view line : Split(plain, '\n')) {
        if (++place.line <= headerLines || line.empty())
            continue;
        Value cells = place;
        for (const std::string_view cell : Split(line, ',')) {
            cells.items.push_back(Value::Scalar(std::string(cell), place));
            cells.items.back().key = ColumnName(cells.items.size() - 1);
        }
        rows.emplace_back(std::move(cells));
    }
    return rows;
}

Value CsvTable::LoadNamed(std::string_view path)
{
    std::vector<CsvRow> rows = Load(path, 0);
    // Remarks go first, so one may stand above the line of names.
    std::erase_if(rows, [](const CsvRow& row) { return row.Text(0).starts_with('#'); });

    constexpr std::string_view listMark = "[]";
    Value list{.kind = Value::Kind::List};
    for (size_t i = 1; i < rows.size(); ++i) {
        const CsvRow &header = rows.front(), &row = rows[i];
        if (row.size() > header.size())
            row.Fail(header.size(), "has no name in the first line");

        Value map{.kind = Value::Kind::Map, .file = row.cells.file, .line = row.cells.line};
        for (size_t column = 0; column < header.size(); ++column) {
            // An empty cell is skipped, but a row shorter than the header throws here, so trailing
            // commas must be kept.
            if (row.Text(column).empty())
                continue;
            const std::string& name = header.Text(column);
            const bool isList = name.ends_with(listMark);
            Value& member = map.items.emplace_back(isList ? row.ListCell(column) : row.Cell(column));
            // For a list the mark is cut off: "cost[]" has 6 characters, less 2 leaves "cost".
            member.key = name.substr(0, name.size() - (isList ? listMark.size() : 0));
        }
        list.items.push_back(std::move(map));
    }
    return list;
}
