/*
 * Holds one user's identity and device details as texts, empty until filled.
 */
#pragma once

#include "engine/base/Fields.h"

// The answer of "activity/login".
struct ActivityUserData {
    void Fields(FieldList& fields) { FIELDS(id, name, avatar, platform, appVersion, deviceId); }

    std::string id, name, avatar, platform, appVersion, deviceId;
};
