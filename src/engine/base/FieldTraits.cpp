/*
 * Converts parsed values to numbers, vectors, colours, enumeration members, bools and texts, and
 * writes the field types back through JsonWriter. Each reader gets its text or list from the
 * ReadContext, which checks the shape, and reports bad input through Fail, which does not return.
 * Numbers and vectors share the local templates, and the macros below stamp out the FieldTraits
 * members that call them.
 */
#include "engine/base/Fields.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace {

template <class Number>
Number ReadNumber(const Value& from, ReadContext& context)
{
    const auto number = ParseNumber<Number>(context.Text(from));
    // The dereference below is reached only with a parsed number, since Fail does not return.
    if (!number)
        context.Fail(from, std::integral<Number> ? "must be a whole number within range" : "must be a number");
    return *number;
}

template <class Vector>
void ReadVector(Vector& to, const Value& from, ReadContext& context, size_t fewest)
{
    // One number fills every component: 2 read into a Vec3 gives (2, 2, 2).
    if (from.IsScalar()) {
        to = Vector(ReadNumber<float>(from, context));
        return;
    }
    const auto& items = context.List(from);
    if (items.size() < fewest || items.size() > size_t(Vector::length()))
        context.Fail(from, fmt::format("must be a list of {} numbers", Vector::length()));
    // Components past the end of the list are left alone: [1, 2] read into (0, 0, 7) gives (1, 2,
    // 7). If a later item fails, the earlier ones have already been replaced.
    for (size_t i = 0; i < items.size(); ++i)
        to[i] = ReadNumber<float>(items[i], context);
}

template <class Vector>
void WriteVector(const Vector& from, JsonWriter& to)
{
    to.BeginList();
    for (int i = 0; i < Vector::length(); ++i)
        to.Number(from[i]);
    to.EndList();
}

} // namespace

std::optional<Color> ParseColor(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of the end
    // means a bad one. At most eight digits get here, which fit in 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without an alpha the colour is opaque: 4a3228 becomes 4a3228ff, which puts both forms in the
    // same layout for the shifts below.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    // Red is the top byte: 4a3228ff shifted by 24 leaves 4a, which is 74, and 74 / 255 is about
    // 0.29.
    const auto channel = [bits](int shift) { return float(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

int ReadEnumMember(std::span<const EnumMember> members, const Value& from, ReadContext& context)
{
    const std::string& text = context.Text(from);
    const auto number = ParseNumber<int>(text);
    std::string names;
    for (const EnumMember& member : members) {
        // An empty number equals no value, so a text that is not a number can match only by name.
        // The first match in declaration order wins.
        if (member.Name() == text || member.identifier == text || member.value == number)
            return member.value;
        names.append(names.empty() ? "" : ", ").append(member.identifier);
    }
    // A lenient read keeps a number that no member has, so 7 stays 7. An unknown name fails in
    // both modes, as there is no number to return.
    if (!number || context.strict)
        context.Fail(from, "must be one of " + names);
    return *number;
}

void FieldTraits<bool>::Read(bool& to, const Value& from, ReadContext& context)
{
    const std::string& text = context.Text(from);
    // The match is exact: True, 1 and an empty value all fail.
    if (text != "true" && text != "false")
        context.Fail(from, "must be true or false");
    to = text == "true";
}

void FieldTraits<bool>::Write(const bool& from, JsonWriter& to)
{
    to.Bool(from);
}

void FieldTraits<std::string>::Read(std::string& to, const Value& from, ReadContext& context)
{
    to = context.Text(from);
}

void FieldTraits<std::string>::Write(const std::string& from, JsonWriter& to)
{
    to.Text(from);
}

void FieldTraits<Color>::Read(Color& to, const Value& from, ReadContext& context)
{
    const auto color = ParseColor(context.Text(from));
    if (!color)
        context.Fail(from, "must be a colour such as \"#4a3228\" (with the quotes)");
    to = *color;
}

void FieldTraits<Color>::Write(const Color& from, JsonWriter& to)
{
    // Rounding, not truncation, brings a channel read from a byte back to that byte even if the
    // product lands just below it. Two digits per channel hold for channels from 0 to 1.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    to.Text(fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(from.r), byte(from.g), byte(from.b), byte(from.a)));
}

// WriteAs names the JsonWriter method to call. With Number, the argument type picks the float or
// the double overload, which round and switch to exponents differently.
#define NUMBER_TRAITS(Type, WriteAs)                                                                                   \
    void FieldTraits<Type>::Read(Type& to, const Value& from, ReadContext& context)                                    \
    {                                                                                                                  \
        to = ReadNumber<Type>(from, context);                                                                          \
    }                                                                                                                  \
    void FieldTraits<Type>::Write(const Type& from, JsonWriter& to)                                                    \
    {                                                                                                                  \
        to.WriteAs(from);                                                                                              \
    }

NUMBER_TRAITS(int, Integer)
NUMBER_TRAITS(int64_t, Integer)
NUMBER_TRAITS(float, Number)
NUMBER_TRAITS(double, Number)

#define VECTOR_TRAITS(Type, fewest)                                                                                    \
    void FieldTraits<Type>::Read(Type& to, const Value& from, ReadContext& context)                                    \
    {                                                                                                                  \
        ReadVector(to, from, context, fewest);                                                                         \
    }                                                                                                                  \
    void FieldTraits<Type>::Write(const Type& from, JsonWriter& to)                                                    \
    {                                                                                                                  \
        WriteVector(from, to);                                                                                         \
    }

VECTOR_TRAITS(Vec2, 2)
VECTOR_TRAITS(Vec3, 2)
VECTOR_TRAITS(Vec4, 4)
