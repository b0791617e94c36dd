#pragma once

#include "engine/base/Fields.h"

// One item of a package. The key is "coins" (minutes of income), "diamonds", "frozen" (iron) or "giantPoints",
// optionally followed by "_" and a factor, or "giant_" and the giant's id.
struct BoxItem {
    void Fields(FieldList& fields) { FIELDS(name, key, count); }

    std::string name, key;
    int count = 0;
};

ENUMERATION(RedeemError, (None, 0), (Unknown, 1, "Redeem.Unknown"), (Used, 2, "Redeem.Used"),
            (NotStarted, 3, "Redeem.NotStarted"), (Expired, 4, "Redeem.Expired"));

// The answer to "redeem/use". Its times are seconds since 1970, in 64 bits: a code may run past 2038.
//
// The request is {"code", "id", "key"}: the code, who asks (32 small hexadecimal digits that the game makes once) and
// the claim's key (the same form, made and saved before the request leaves). The server keeps its answer to each key
// of each asker and gives a repeat that answer, so a game that never heard it asks again and is paid once. A request
// of an older game, with the code alone, is answered as before.
struct RedeemData {
    void Fields(FieldList& fields)
    {
        FIELDS(code, redemption_package_id, redemption_package_name, tools, started_at, expired_at, timestamp,
               error_code, error_msg);
    }

    std::string code;
    int redemption_package_id = 0;
    std::string redemption_package_name;
    std::vector<BoxItem> tools;
    int64_t started_at = 0, expired_at = 0, timestamp = 0;
    // A RedeemError, though a server may know more of those.
    int error_code = 0;
    std::string error_msg;
};
