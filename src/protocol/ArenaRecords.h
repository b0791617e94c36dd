#pragma once

#include "engine/base/Fields.h"

// A player of the arena as the registration answers it, and the other side of a battle in a history.
struct RegisterBody {
    void Fields(FieldList& fields)
    {
        FIELDS(id, name, arenaId, arenaTicket, arenaRanking, arenaScore, arenaRemainTime, arenaPower, lastTime, count,
               totalCount, detail);
    }

    std::string id, name;
    // The code shown to the player is what follows its last ":".
    std::string arenaId;
    int arenaTicket = 0, arenaRanking = 0, arenaScore = 0;
    // Seconds until the season is settled.
    int64_t arenaRemainTime = 0;
    double arenaPower = 0;
    float lastTime = 0;
    // Tickets gained by adverts today, and the most that adverts may give.
    int count = 0, totalCount = 0;
    // The defence formation's JSON, or empty.
    std::string detail;
};

// A row of an arena's ranking.
struct Rank {
    void Fields(FieldList& fields)
    {
        FIELDS(arenaRank, arenaScore, arenaTicket, arenaPower, id, name, detail, arenaId, player);
    }

    int arenaRank = 0, arenaScore = 0, arenaTicket = 0;
    double arenaPower = 0;
    std::string id, name, detail, arenaId;
    bool player = true;
};

// The whole arena in rank order, and the asker's own row.
struct RankBody {
    void Fields(FieldList& fields) { FIELDS(rankList, player); }

    std::vector<Rank> rankList;
    Rank player;
};

// ArenaRewardType names: "gold" or "frozen".
struct RewardItem {
    void Fields(FieldList& fields) { FIELDS(type, num); }

    std::string type;
    int num = 0;
};

// What a settled season left for a player.
struct ArenaReward {
    void Fields(FieldList& fields) { FIELDS(expireTime, rank, reward); }

    // Seconds until it lapses.
    int64_t expireTime = 0;
    int rank = 0;
    RewardItem reward;
};

struct RewardData {
    void Fields(FieldList& fields) { FIELDS(arenaPoint, arenaReward); }

    int arenaPoint = 0;
    std::optional<ArenaReward> arenaReward;
};

// The answer to "arena/user/cost", whose request is {"id", "point", "key"}: the key, made and saved by the game before
// the request leaves, has the server answer a repeat as it answered the first and spend nothing more. A request
// without one is answered as before.
struct PointData {
    void Fields(FieldList& fields) { FIELDS(totalPoint); }

    int totalPoint = 0;
};

// A battle as one of its sides remembers it.
struct HistoryBody {
    void Fields(FieldList& fields) { FIELDS(lastTime, score, enemy); }

    int64_t lastTime = 0;
    // What the battle gave this side: above 0 gained, else lost.
    int score = 0;
    RegisterBody enemy;
};

// The answer to a won battle.
struct ArenaEndBody {
    void Fields(FieldList& fields) { FIELDS(arenaRank, arenaScore, arenaTicket, score, arenaPoint); }

    int arenaRank = 0, arenaScore = 0, arenaTicket = 0;
    // What the battle gave.
    int score = 0, arenaPoint = 0;
};

struct RobotData {
    void Fields(FieldList& fields) { FIELDS(id, name, arenaId, arenaRank, arenaScore, arenaPower, detail, isDeleted); }

    std::string id, name, arenaId;
    int arenaRank = 0, arenaScore = 0;
    double arenaPower = 0;
    std::string detail;
    bool isDeleted = false;
};
