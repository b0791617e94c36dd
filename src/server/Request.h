#pragma once

#include "engine/base/Value.h"
#include "protocol/ErrorCode.h"

#include <cstdint>
#include <string>

// Ends the handling of a request with this code, and rolls back what it changed.
struct Refusal {
    ErrorCode code;
};

// The values of a request: the members of a POST's JSON object, or the query of a GET.
class Request {
public:
    // A body that is no JSON object is refused with DataParseError.
    static Request FromJson(std::string_view body);
    static Request FromQuery(const std::vector<std::pair<std::string, std::string>>& query);

    bool Has(std::string_view key) const { return values.Find(key) != nullptr; }
    // Whatever is missing or out of range is refused with DataParseError.
    std::string Text(std::string_view key, size_t longestBytes) const;
    int64_t Integer(std::string_view key, int64_t least, int64_t most) const;
    double Number(std::string_view key, double least, double most) const;
    bool Flag(std::string_view key) const;

    // An account: 32 small hexadecimal digits, else refused with UserIdError. Empty only when `emptyAllowed`.
    std::string Id(std::string_view key, bool emptyAllowed = false) const;
    // The name of a robot that the tools bring, composed and without spaces at its ends: refused with the code of
    // its fault when its characters fail the players' rule, or when it is in the form that the server keeps its own
    // names in.
    std::string Name(std::string_view key) const;

private:
    const std::string& Scalar(std::string_view key) const;

    Value values{.kind = Value::Kind::Map};
};

// A new account: 128 random bits.
std::string NewId();
// What others see in place of an account: 64 random bits, which is never a well-formed id.
std::string NewAlias();
// A name for a player who brought none: "Rabbit." and eight random decimal digits, which each game shows in its own
// words.
std::string NewName();
bool IsId(std::string_view text);
// Whether a name passes the characters of the players' rule as it is: composed, without spaces at its ends, 1 to 16
// characters, none of them a control character, an invisible one or one of <>&"'\ .
bool IsSafeName(std::string_view name);
// Whether a defence formation can be rebuilt: the JSON of a snapshot with 1 to 500 soldiers of player kinds, with
// places near the field, positive stats, sane levels and the sum of the levels as its total.
bool IsSnapshot(std::string_view json);
