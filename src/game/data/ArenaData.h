#pragma once

#include "engine/base/Event.h"
#include "game/data/SaveJsonData.h"

// A purchase of the store that the server's points pay, from before its request left until its goods are given (see
// ServerClaim): the store's row, the points asked of the server and the local points that pay the rest.
struct StoreClaim {
    void Fields(FieldList& fields) { FIELDS(key, row, point, local); }

    std::string key;
    int row = 0, point = 0, local = 0;
};

// A won battle, from before its report left until the server answered it (see ServerClaim): the arena and the enemy
// beaten, and whether a local ticket paid for it, which the first answer uses up.
struct BattleClaim {
    void Fields(FieldList& fields) { FIELDS(key, arenaId, enemyId, force); }

    std::string key, arenaId, enemyId;
    bool force = false;
};

// A ticket for a watched advert, from before its request left until the server answered it (see ServerClaim): the
// account that asks, and for the world boss its activity. The ticket is the server's; the game asks until it is heard.
struct TicketClaim {
    void Fields(FieldList& fields) { FIELDS(key, userId, activityId); }

    std::string key, userId, activityId;
};

// The player's side of the arena.
class ArenaData : public SaveRecord<ArenaData> {
public:
    static constexpr std::string_view fileName = "ArenaData.json";

    void Validate() const override;

    // These three save.
    void RemoveEnemy();
    void GainPoint(int point, std::string_view method);
    void AddGameCount();

    bool CostPoint(int point, const Action& callback, std::string_view method);
    // Notes a store item as bought.
    void GetArenaStore(int id);
    // Starts the day's counts again.
    void ResetCache() { TicketGetCount = ResetCDCount = MoreTicketUseCount = 0; }

    bool hasPullDownArenaReward = false;
    std::string cacheRewardArena, arenaUserId, arenaUserName, arenaId, curEnemyId;
    // The score before the last battle.
    int oldScore = 0;
    // The current challenge began without a ticket.
    bool force = false;
    // The JSON of the last GroupSerializeData.
    std::string cacheGroupData;
    int CompetitivePoints = 0;
    int TicketGetCount = 0, ResetCDCount = 0, MoreTicketUseCount = 0;
    int gameCount = 0;
    std::vector<int> boughtCache;
    std::vector<StoreClaim> storeClaims;
    std::vector<BattleClaim> battleClaims;
    std::vector<TicketClaim> ticketClaims;

private:
    void RecordFields(FieldList& fields) override;
};
