#pragma once

#include "game/data/CsvTable.h"

#include <fmt/core.h>

// A list that a data file either spells out, or gives as the path of a table (see CsvTable::LoadNamed).
template <class Row>
struct Rows : std::vector<Row> {
    using std::vector<Row>::vector;
};

template <ReadableField Row>
struct FieldTraits<Rows<Row>> {
    static void Read(Rows<Row>& to, const Value& from, ReadContext& context)
    {
        FieldTraits<std::vector<Row>>::Read(to, from.IsScalar() ? CsvTable::LoadNamed(from.text) : from, context);
    }
};

// The rows by one of their members, in their order. A key that comes twice throws DataError.
template <class Row, class Key>
OrderedMap<Key, Row> IndexRows(const std::vector<Row>& rows, Key Row::*key, std::string_view listName)
{
    OrderedMap<Key, Row> index;
    for (const Row& row : rows) {
        if (index.Insert(row.*key, row))
            continue;
        if constexpr (Enumeration<Key>)
            throw DataError(fmt::format("{}: {} is listed twice", listName, NameOf(row.*key)));
        else
            throw DataError(fmt::format("{}: {} is listed twice", listName, row.*key));
    }
    return index;
}
