#pragma once

// A type lists its fields once, and that list reads it from content and saves, writes it as JSON and clones it:
//
//     void Wallet::Fields(FieldList& fields)
//     {
//         FIELDS(coins, gems);
//         fields.Add("铁", iron);
//     }
//
// A field may be a number, bool, string, enumeration, vector, colour, optional, list, OrderedMap, Ref, another type
// with Fields, or any type for which FieldTraits is specialised.

#include "engine/base/Enumeration.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Value.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class Object;

struct ReadContext {
    // Content is strict: unknown members and values that no enumeration has are errors. Saves and answers are not.
    bool strict = true;
    // The field being read, for messages.
    std::string_view field = {};
    // In a template, the node from which references are looked up.
    Object* scope = nullptr;

    [[noreturn]] void Fail(const Value& value, std::string_view what) const { value.Fail(field, what); }
    // These fail unless the value has the shape asked for. Null counts as an empty text, list or map.
    const std::string& Text(const Value& value) const;
    const std::vector<Value>& List(const Value& value) const;
    const std::vector<Value>& Map(const Value& value) const;
};

// From each object of a subtree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// How one type is read and written. It has Read(T&, const Value&, ReadContext&), may have Write(const T&, JsonWriter&),
// and has Remap(T&, const CloneMap&) if it can hold references.
template <class T>
struct FieldTraits {
};

// The operations of a FieldTraits, without the type.
struct FieldType {
    void (*read)(void*, const Value&, ReadContext&) = nullptr;
    void (*write)(const void*, JsonWriter&) = nullptr;
    void (*clone)(void* to, const void* from, const CloneMap&) = nullptr;
    bool isReference = false;
};

template <class T>
concept ReadableField = requires(T& to, const Value& from, ReadContext& context)
{
    FieldTraits<T>::Read(to, from, context);
};
template <class T>
concept WritableField = requires(const T& from, JsonWriter& to)
{
    FieldTraits<T>::Write(from, to);
};

template <class T>
void RemapField([[maybe_unused]] T& field, [[maybe_unused]] const CloneMap& map)
{
    if constexpr (requires { FieldTraits<T>::Remap(field, map); })
        FieldTraits<T>::Remap(field, map);
}

template <class T>
inline constexpr FieldType fieldTypeOf = [] {
    FieldType type;
    if constexpr (ReadableField<T>)
        type.read = [](void* to, const Value& from, ReadContext& context) {
            FieldTraits<T>::Read(*static_cast<T*>(to), from, context);
        };
    if constexpr (WritableField<T>)
        type.write = [](const void* from, JsonWriter& to) { FieldTraits<T>::Write(*static_cast<const T*>(from), to); };
    type.clone = [](void* to, const void* from, const CloneMap& map) {
        RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from), map);
    };
    type.isReference = requires
    {
        FieldTraits<T>::isReference;
    };
    return type;
}();

enum class FieldUse {
    // Read, written and cloned. In a template, a reference that is not given means the node named after the field.
    Plain,
    // A reference that may stay empty.
    Optional,
    // Content must give it.
    Required,
    // Run-time state: only cloned.
    State,
    // Only written.
    Derived,
};

// The fields of one object.
class FieldList {
public:
    struct Field {
        std::string_view name;
        void* address;
        const FieldType* type;
        FieldUse use;
    };

    template <ReadableField T>
    void Add(std::string_view name, T& member, FieldUse use = FieldUse::Plain)
    {
        Append({name, &member, &fieldTypeOf<T>, use});
    }
    template <class T>
    void AddState(T& member)
    {
        Append({{}, &member, &fieldTypeOf<T>, FieldUse::State});
    }
    // A computed value that is written among the fields, and skipped when read.
    template <WritableField T>
    void AddDerived(std::string_view name, T value)
    {
        derived.push_back(std::make_shared<T>(std::move(value)));
        Append({name, derived.back().get(), &fieldTypeOf<T>, FieldUse::Derived});
    }

    // Fields that the map does not mention keep their values.
    void Read(const Value& map, ReadContext& context) const;
    void Write(JsonWriter& writer) const;
    // `source` lists another object of the same type.
    void CloneFrom(const FieldList& source, const CloneMap& map) const;

    const std::vector<Field>& All() const { return fields; }

private:
    void Append(const Field& field);

    std::vector<Field> fields;
    std::vector<std::shared_ptr<void>> derived;
};

// These list members under their own names, inside a function whose FieldList is called `fields`.
#define FIELDS(...) FOR_EACH(FIELDS_PLAIN, __VA_ARGS__) static_assert(true)
#define OPTIONAL_FIELDS(...) FOR_EACH(FIELDS_OPTIONAL, __VA_ARGS__) static_assert(true)
#define REQUIRED_FIELDS(...) FOR_EACH(FIELDS_REQUIRED, __VA_ARGS__) static_assert(true)
#define STATE_FIELDS(...) FOR_EACH(FIELDS_STATE, __VA_ARGS__) static_assert(true)

#define FIELDS_PLAIN(member) fields.Add(#member, member);
#define FIELDS_OPTIONAL(member) fields.Add(#member, member, FieldUse::Optional);
#define FIELDS_REQUIRED(member) fields.Add(#member, member, FieldUse::Required);
#define FIELDS_STATE(member) fields.AddState(member);

template <class T>
concept HasFields = requires(T& object, FieldList& fields)
{
    object.Fields(fields);
};

template <HasFields T>
FieldList FieldsOf(const T& object)
{
    FieldList fields;
    const_cast<T&>(object).Fields(fields);
    return fields;
}

#include "engine/base/FieldTraits.h"

// Reads hand-written content, strictly. Throws DataError.
template <ReadableField T>
void ReadContent(T& object, const Value& value, std::string_view field = {})
{
    ReadContext context{.field = field.empty() ? std::string_view(value.key) : field};
    FieldTraits<T>::Read(object, value, context);
}

// Reads a save or an answer: unknown members are skipped and absent ones keep their values. Throws DataError.
template <ReadableField T>
void FromJson(T& object, std::string_view json, const std::string& file = {})
{
    ReadContext context{.strict = false};
    FieldTraits<T>::Read(object, Value::ParseJson(json, file), context);
}

template <WritableField T>
std::string ToJson(const T& object)
{
    JsonWriter writer;
    FieldTraits<T>::Write(object, writer);
    return writer.Take();
}
