/*
 * Lists the fields that saved records share and supplies the checks their Validate is built from.
 * The checks all end in Require, which throws a DataError naming the record's file and the field.
 */
#include "game/data/SaveJsonData.h"

#include "engine/platform/DateTime.h"
#include "game/core/BigNumber.h"

#include <fmt/core.h>

void SaveJsonData::Fields(FieldList& fields)
{
    fields.AddDerived("GetFileName", std::string(GetFileName()));
    FIELDS(isFirstLoad);
    // The record's own fields follow the shared one, in the order its RecordFields lists them.
    RecordFields(fields);
}

void SaveJsonData::Require(bool isSound, std::string_view field) const
{
    if (!isSound)
        throw DataError(fmt::format("{}: {}: holds an impossible value", GetFileName(), field));
}

void SaveJsonData::RequireWithin(int64_t value, int64_t min, int64_t max, std::string_view field) const
{
    Require(value >= min && value <= max, field);
}

void SaveJsonData::RequireNumberText(std::string_view text, std::string_view field) const
{
    Require(BigNumber::TryParse(text).has_value(), field);
}

void SaveJsonData::RequireTimeText(std::string_view text, std::string_view field) const
{
    Require(DateTime::FromCodeText(text).has_value(), field);
}
