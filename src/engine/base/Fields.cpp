/*
 * Checks the shape of values for readers and runs a list of fields over an object. Each Field
 * carries an address and a FieldType, so reading, writing and cloning go through function pointers
 * without knowing the type. The addresses point into the listed object, which must outlive the
 * list's use.
 */
#include "engine/base/Fields.h"

#include <algorithm>
#include <fmt/core.h>

const std::string& ReadContext::Text(const Value& value) const
{
    if (!value.IsScalar() && !value.IsNull())
        Fail(value, "must be a single value");
    return value.text;
}

const std::vector<Value>& ReadContext::List(const Value& value) const
{
    if (!value.IsList() && !value.IsNull())
        Fail(value, "must be a list");
    return value.items;
}

const std::vector<Value>& ReadContext::Map(const Value& value) const
{
    if (!value.IsMap() && !value.IsNull())
        Fail(value, "must be a map of names and values");
    return value.items;
}

void FieldList::Append(const Field& field)
{
    constexpr size_t typicalCount = 16;
    if (fields.empty())
        fields.reserve(typicalCount);
    fields.push_back(field);
}

void FieldList::Read(const Value& map, ReadContext& context) const
{
    for (const Value& member : context.Map(map)) {
        // State fields have no name and derived values live in the list, so neither takes input.
        // In strict content, naming a derived value fails as an unknown field.
        const auto field = std::ranges::find_if(fields, [&](const Field& candidate) {
            return candidate.name == member.key && candidate.use != FieldUse::State &&
                   candidate.use != FieldUse::Derived;
        });
        // Each member gets its own copy, so the field name used in messages does not leak to the
        // caller.
        ReadContext inner = context;
        inner.field = member.key;
        if (field != fields.end())
            field->type->read(field->address, member, inner);
        else if (context.strict)
            inner.Fail(member, "there is no such field");
    }
    // This check also applies to lenient reads.
    for (const Field& field : fields)
        if (field.use == FieldUse::Required && !map.Find(field.name))
            map.Fail(field.name, "is missing");
}

void FieldList::Write(JsonWriter& writer) const
{
    writer.BeginObject();
    for (const Field& field : fields) {
        if (field.use == FieldUse::State)
            continue;
        if (!field.type->write)
            throw std::logic_error(fmt::format("the field {} cannot be written", field.name));
        writer.Key(field.name);
        field.type->write(field.address, writer);
    }
    writer.EndObject();
}

void FieldList::CloneFrom(const FieldList& source, const CloneMap& map) const
{
    // Fields are paired by position, so both lists must hold the same fields in the same order.
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i].type->clone(fields[i].address, source.fields[i].address, map);
}
