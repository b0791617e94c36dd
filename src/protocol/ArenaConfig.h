#pragma once

#include "engine/base/Fields.h"

// An item of the arena's store.
struct ArenaStore {
    void Fields(FieldList& fields) { FIELDS(id, rewardType, rewardNumber, cost); }

    int id = 0;
    // "grandPoint", or "grandVovudi_" and a giant's id.
    std::string rewardType;
    int rewardNumber = 0, cost = 0;
};

// What a rank earns when a season ends.
struct ArenaRankConfig {
    void Fields(FieldList& fields) { FIELDS(rank, rewardType, rewardNumber); }

    int rank = 0;
    std::string rewardType;
    int rewardNumber = 0;
};
