#pragma once

#include "engine/base/Enumeration.h"

#include <stdexcept>

struct EnumExtension {
    // The member's description, or its name when it has none. Throws for a value that is no member.
    template <Enumeration E>
    static std::string ToDescription(E value)
    {
        if (!FindMember(value))
            throw std::invalid_argument(NameOf(value) + " is no member of its enumeration");
        return DescriptionOf(value);
    }
};
