/*
 * Reads and writes an answer's status, and a payload that is ignored.
 */
#include "protocol/ResponseBody.h"

void ResponseStatus::Fields(FieldList& fields)
{
    FIELDS(code, message);
}

void FieldTraits<NoData>::Read(NoData&, const Value&, ReadContext&) {}

void FieldTraits<NoData>::Write(const NoData&, JsonWriter& to)
{
    to.Null();
}
