/*
 * Supplies FieldTraits for the basic types, enumerations, types with Fields, and optionals,
 * vectors and maps of readable types. The containers call the traits of their elements, so nested
 * data recurses down to the basic types, whose functions are defined out of line. Remap works on
 * an object that has already been copied and passes the CloneMap down; RemapField does nothing for
 * a type that has no Remap.
 */
#pragma once

// The field types that everyone has. Included through Fields.h.

#define DECLARE_FIELD_TRAITS(Type)                                                                                     \
    template <>                                                                                                        \
    struct FieldTraits<Type> {                                                                                         \
        static void Read(Type& to, const Value& from, ReadContext& context);                                           \
        static void Write(const Type& from, JsonWriter& to);                                                           \
    }

DECLARE_FIELD_TRAITS(bool);
DECLARE_FIELD_TRAITS(int);
DECLARE_FIELD_TRAITS(int64_t);
DECLARE_FIELD_TRAITS(float);
DECLARE_FIELD_TRAITS(double);
DECLARE_FIELD_TRAITS(std::string);
// Vectors are lists of numbers. One number stands for all of them, and a Vec3 given two keeps its z.
DECLARE_FIELD_TRAITS(Vec2);
DECLARE_FIELD_TRAITS(Vec3);
// Takes four numbers or a single one; two or three are an error.
DECLARE_FIELD_TRAITS(Vec4);
// "#rrggbb" or "#rrggbbaa".
DECLARE_FIELD_TRAITS(Color);

// Empty unless the text is a # followed by exactly six or eight hex digits.
std::optional<Color> ParseColor(std::string_view text);
int ReadEnumMember(std::span<const EnumMember> members, const Value& from, ReadContext& context);

// Read by name or number, written as a number.
template <Enumeration E>
struct FieldTraits<E> {
    static void Read(E& to, const Value& from, ReadContext& context)
    {
        // MembersOf uses its argument only to pick the overload by type, so the old value of the
        // field plays no part.
        to = static_cast<E>(ReadEnumMember(MembersOf(to), from, context));
    }
    static void Write(const E& from, JsonWriter& to) { to.Integer(static_cast<int>(from)); }
};

template <HasFields T>
struct FieldTraits<T> {
    static void Read(T& to, const Value& from, ReadContext& context) { FieldsOf(to).Read(from, context); }
    static void Write(const T& from, JsonWriter& to) { FieldsOf(from).Write(to); }
    static void Remap(T& object, const CloneMap& map)
    {
        // The list is both source and target: each field is assigned to itself and then remapped,
        // since the object already holds the copied values.
        const FieldList fields = FieldsOf(object);
        fields.CloneFrom(fields, map);
    }
};

template <ReadableField T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& to, const Value& from, ReadContext& context)
    {
        // A value already present is read into, so fields that a partial map leaves out survive.
        // An empty optional gets a default value first.
        if (from.IsNull())
            to.reset();
        else
            FieldTraits<T>::Read(to ? *to : to.emplace(), from, context);
    }
    static void Write(const std::optional<T>& from, JsonWriter& to) requires WritableField<T>
    {
        from ? FieldTraits<T>::Write(*from, to) : to.Null();
    }
    static void Remap(std::optional<T>& object, const CloneMap& map)
    {
        if (object)
            RemapField(*object, map);
    }
};

template <ReadableField T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& to, const Value& from, ReadContext& context)
    {
        // The new list replaces the old one, and null leaves it empty. Elements start from their
        // defaults, not from what stood at the same index.
        to.clear();
        for (const Value& item : context.List(from)) {
            T element{};
            FieldTraits<T>::Read(element, item, context);
            to.push_back(std::move(element));
        }
    }
    static void Write(const std::vector<T>& from, JsonWriter& to) requires WritableField<T>
    {
        to.BeginList();
        for (const T& element : from)
            FieldTraits<T>::Write(element, to);
        to.EndList();
    }
    // A std::vector<bool> cannot hand out a bool& to its elements, so the loop would not compile
    // for it.
    static void Remap(std::vector<T>& list, const CloneMap& map) requires(!std::same_as<T, bool>)
    {
        for (T& element : list)
            RemapField(element, map);
    }
};

// Keys are texts, whole numbers or the names of an enumeration's members.
template <ReadableField Key, ReadableField T>
struct FieldTraits<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& to, const Value& from, ReadContext& context)
    {
        to.clear();
        for (const Value& member : context.Map(from)) {
            Key key{};
            // The key is wrapped as a scalar so that the key type's own traits parse it: "3"
            // becomes 3 for an int key.
            FieldTraits<Key>::Read(key, Value::Scalar(member.key, member), context);
            FieldTraits<T>::Read(to[key], member, context);
        }
    }
    static void Write(const OrderedMap<Key, T>& from, JsonWriter& to) requires WritableField<T>
    {
        to.BeginObject();
        for (const auto& [key, element] : from) {
            // JSON keys must be texts. An enumeration key is written by stored name, unlike an
            // enumeration value, which is written as a number. A key that is no member becomes its
            // number, which a lenient read accepts.
            if constexpr (Enumeration<Key>)
                to.Key(NameOf(key));
            else if constexpr (std::integral<Key>)
                to.Key(std::to_string(key));
            else
                to.Key(key);
            FieldTraits<T>::Write(element, to);
        }
        to.EndObject();
    }
    static void Remap(OrderedMap<Key, T>& entries, const CloneMap& map)
    {
        for (auto& entry : entries)
            RemapField(entry.second, map);
    }
};
