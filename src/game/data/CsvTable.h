#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

// One line of a comma-separated table. Columns count from 0 here and from 1 in messages. A cell that is missing or
// does not fit throws DataError with the file, line and column.
class CsvRow {
public:
    explicit CsvRow(Value cells) : cells(std::move(cells)) {}

    size_t size() const { return cells.items.size(); }
    const std::string& Text(size_t column) const { return Cell(column).text; }
    int Int(size_t column) const { return Get<int>(column); }
    double Double(size_t column) const { return Get<double>(column); }

    // Any type that a field can have, enumerations included.
    template <ReadableField T>
    T Get(size_t column) const
    {
        return Convert<T>(Cell(column));
    }
    // A cell of values with blanks between them.
    template <ReadableField T>
    std::vector<T> List(size_t column) const
    {
        return Convert<std::vector<T>>(ListCell(column));
    }

    [[noreturn]] void Fail(size_t column, std::string_view what) const;

private:
    friend class CsvTable;

    template <class T>
    static T Convert(const Value& cell)
    {
        T value{};
        ReadContent(value, cell);
        return value;
    }

    const Value& Cell(size_t column) const;
    Value ListCell(size_t column) const;

    Value cells;
};

// Reads the tables among the resources. Carriage returns and empty lines do not count, and nothing is quoted, so no
// cell holds a comma. A table that is not there throws DataError.
class CsvTable {
public:
    static std::vector<CsvRow> Load(std::string_view path, int headerLines);
    // `file` only names the source in messages.
    static std::vector<CsvRow> Parse(std::string_view text, const std::string& file, int headerLines);

    // A table whose first line names its columns, as a list of maps. An empty cell leaves its field out, a column named
    // "field[]" holds lists with blanks between the values, and a line that starts with "#" is a remark.
    static Value LoadNamed(std::string_view path);
};
