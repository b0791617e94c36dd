#pragma once

#include "engine/base/Fields.h"

// The answer of "activity/login".
struct ActivityUserData {
    void Fields(FieldList& fields) { FIELDS(id, name, avatar, platform, appVersion, deviceId); }

    std::string id, name, avatar, platform, appVersion, deviceId;
};

// One live activity. Its three times are seconds from the moment of the answer; the end points are the client's.
struct Activity {
    void Fields(FieldList& fields)
    {
        FIELDS(id, activityName, activityType, opening, additional, minVersion, expireTime, rewardExpireTime,
               openExpireTime, expireTimeTimestamp, rewardExpireTimeTimestamp, openExpireTimeTimestamp);
    }

    std::string id, activityName, activityType;
    // Open for challenges, or paying out.
    bool opening = false;
    std::string additional, minVersion;
    // Until the challenges end, until the page closes, until it opens.
    int64_t expireTime = 0, rewardExpireTime = 0, openExpireTime = 0;
    int64_t expireTimeTimestamp = 0, rewardExpireTimeTimestamp = 0, openExpireTimeTimestamp = 0;
};

// A player's tickets and score in an activity.
struct AcTicketInfo {
    void Fields(FieldList& fields)
    {
        FIELDS(avliableCount, freeCount, avliableTotal, freeTotal, additional, score, rank);
    }

    int avliableCount = 0;
    // Tickets that adverts gave, and the most they may give.
    int freeCount = 0, avliableTotal = 0, freeTotal = 0;
    std::string additional;
    double score = 0;
    int rank = 0;
};

// A row of an activity's ranking.
struct AcRankInfo {
    void Fields(FieldList& fields) { FIELDS(id, name, rank, score, detail, avatar); }

    std::string id, name;
    int rank = 0;
    double score = 0;
    std::string detail, avatar;
};
