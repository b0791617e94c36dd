/*
 * Finds members in parsed data and words the errors about it, with Fail putting what Place knows
 * in front of the message.
 */
#include "engine/base/Value.h"

#include <fmt/core.h>
#include <utility>

Value Value::Scalar(std::string text, const Value& place)
{
    return {.kind = Kind::Scalar, .text = std::move(text), .file = place.file, .line = place.line};
}

const Value* Value::Find(std::string_view memberKey) const
{
    // Anything but a map has no members. Of duplicate keys, the first written wins.
    if (IsMap())
        for (const Value& member : items)
            if (member.key == memberKey)
                return &member;
    return nullptr;
}

Value* Value::Find(std::string_view memberKey)
{
    return const_cast<Value*>(std::as_const(*this).Find(memberKey));
}

std::string Value::Place() const
{
    const std::string name = file ? *file : std::string();
    return line > 0 ? fmt::format("{}:{}", name, line) : name;
}

void Value::Fail(std::string_view field, std::string_view what) const
{
    std::string message;
    // Gives "a.yaml:3: speed: " before the message; an unknown part is left out together with its
    // colon.
    for (const std::string& prefix : {Place(), std::string(field)})
        if (!prefix.empty())
            message += prefix + ": ";
    throw DataError(message.append(what));
}
