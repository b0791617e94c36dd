#pragma once

#include "engine/base/ForEach.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct EnumMember {
    std::string_view identifier;
    int value;
    std::string_view description = {};
    // The name that files and the server know it by, where that is not its identifier.
    std::string_view storedName = {};

    std::string_view Name() const { return storedName.empty() ? identifier : storedName; }
};

// Declares an enumeration, at namespace scope, together with the names and descriptions of its members. Each member is
// (identifier, value), (identifier, value, description) or (identifier, value, description, stored name):
//
//     ENUMERATION(Season, (Spring, 0, "春"), (Summer, 1));
#define ENUMERATION(Type, ...)                                                                                         \
    enum class Type { FOR_EACH(ENUMERATION_DECLARE, __VA_ARGS__) };                                                    \
    inline std::span<const EnumMember> MembersOf(Type)                                                                 \
    {                                                                                                                  \
        static constexpr EnumMember members[] = {FOR_EACH(ENUMERATION_DESCRIBE, __VA_ARGS__)};                         \
        return members;                                                                                                \
    }                                                                                                                  \
    static_assert(true)

#define ENUMERATION_DECLARE(member) ENUMERATION_DECLARE_ member
#define ENUMERATION_DECLARE_(identifier, value, ...) identifier = value,
#define ENUMERATION_DESCRIBE(member) ENUMERATION_DESCRIBE_ member
#define ENUMERATION_DESCRIBE_(identifier, ...) {#identifier, __VA_ARGS__},

template <class T>
concept Enumeration = requires(T value)
{
    MembersOf(value);
};

// Null for a value that is no member.
template <Enumeration E>
const EnumMember* FindMember(E value)
{
    for (const EnumMember& member : MembersOf(value))
        if (member.value == static_cast<int>(value))
            return &member;
    return nullptr;
}

// The member's stored name; the number for a value that is no member.
template <Enumeration E>
std::string NameOf(E value)
{
    const EnumMember* member = FindMember(value);
    return member ? std::string(member->Name()) : std::to_string(static_cast<int>(value));
}

// The member's description, or its name when it has none.
template <Enumeration E>
std::string DescriptionOf(E value)
{
    const EnumMember* member = FindMember(value);
    return member && !member->description.empty() ? std::string(member->description) : NameOf(value);
}

// The member with this stored name or identifier.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name)
{
    for (const EnumMember& member : MembersOf(E()))
        if (member.Name() == name || member.identifier == name)
            return static_cast<E>(member.value);
    return std::nullopt;
}
