#pragma once

#include "engine/base/Fields.h"

// A value of any type that can be a field, kept as its JSON.
class JsonValue {
public:
    JsonValue() = default;
    template <WritableField T>
    JsonValue(const T& value) : json(ToJson(value))
    {
    }
    JsonValue(std::string_view text) : JsonValue(std::string(text)) {}
    JsonValue(const char* text) : JsonValue(std::string(text)) {}

    const std::string& Json() const { return json; }
    // A text as it is, without quotes or escapes; anything else as its JSON.
    std::string Text() const { return json.starts_with('"') ? Value::ParseJson(json).text : json; }

    bool operator==(const JsonValue&) const = default;

private:
    std::string json = "null";
};

// A JSON object that is put together on the spot: JsonMap{{"id", id}, {"force", true}}.
using JsonMap = OrderedMap<std::string, JsonValue>;

inline std::string ToJson(const JsonMap& map)
{
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : map) {
        writer.Key(key);
        writer.Raw(value.Json());
    }
    writer.EndObject();
    return writer.Take();
}
