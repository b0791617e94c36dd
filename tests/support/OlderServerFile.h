#pragma once

#include "server/Database.h"

#include <fmt/core.h>

// Takes a server's file back to the layout of an older server, `version` steps of it, with what a test put in.
inline void MakeOlder(Database& db, int version)
{
    // Names had no keys before the fourth step, and there were no claims before the third.
    if (version < 4)
        db.Script("DROP INDEX member_name_keys; ALTER TABLE members DROP COLUMN name_key; "
                  "DROP INDEX boss_player_name_keys; ALTER TABLE boss_players DROP COLUMN name_key;");
    if (version < 3)
        db.Script("DROP TABLE claims;");
    db.Script(fmt::format("PRAGMA user_version = {}", version).c_str());
}
