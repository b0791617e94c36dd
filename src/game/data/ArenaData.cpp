/*
 * Holds the arena's saved state and changes its points, count of games and pending enemy. Both
 * point methods ask BalanceAllows before they touch the balance and report to Counter only after
 * the change, so a refused amount is neither booked nor counted.
 */
#include "game/data/ArenaData.h"

#include "game/core/Counter.h"
#include "game/data/Balance.h"
#include "game/economy/GameManager.h"

void ArenaData::RecordFields(FieldList& fields)
{
    FIELDS(hasPullDownArenaReward, cacheRewardArena, arenaUserId, arenaUserName, arenaId, curEnemyId, oldScore, force,
           cacheGroupData, CompetitivePoints, TicketGetCount, ResetCDCount, MoreTicketUseCount, gameCount, boughtCache,
           storeClaims, battleClaims, ticketClaims);
}

void ArenaData::Validate() const
{
    Require(CompetitivePoints >= 0, "CompetitivePoints");
    Require(TicketGetCount >= 0, "TicketGetCount");
    Require(MoreTicketUseCount >= 0, "MoreTicketUseCount");
    for (const StoreClaim& claim : storeClaims)
        Require(claim.point > 0 && claim.local >= 0, "storeClaims");
    // A claim without its key or enemy fails the check.
    for (const BattleClaim& claim : battleClaims)
        Require(!claim.key.empty() && !claim.enemyId.empty(), "battleClaims");
    for (const TicketClaim& claim : ticketClaims)
        Require(!claim.key.empty(), "ticketClaims");
}

void ArenaData::RemoveEnemy()
{
    force = false;
    curEnemyId.clear();
    GameManager::Save();
}

void ArenaData::GainPoint(int point, std::string_view method)
{
    if (!BalanceAllows(CompetitivePoints, point, true, "arena points", method))
        return;
    CompetitivePoints += point;
    GameManager::Save();
    Counter::OnPointChange(point, true, method);
}

void ArenaData::AddGameCount()
{
    ++gameCount;
    GameManager::Save();
}

// Returns false and changes nothing when the points do not suffice. Otherwise the callback runs
// after the points are taken, so it sees the lower balance. Unlike GainPoint this does not save.
bool ArenaData::CostPoint(int point, const Action& callback, std::string_view method)
{
    // Too few points is an ordinary answer and is caught first, without a log: 30 points against a
    // price of 50. A price of -5 passes that test and is refused by BalanceAllows, which logs it.
    if (CompetitivePoints < point || !BalanceAllows(CompetitivePoints, point, false, "arena points", method))
        return false;
    CompetitivePoints -= point;
    if (callback)
        callback();
    Counter::OnPointChange(point, false, method);
    return true;
}

void ArenaData::GetArenaStore(int id)
{
    // Adds the id once, so that a repeated call does not lengthen the saved list.
    if (std::ranges::count(boughtCache, id) == 0)
        boughtCache.push_back(id);
}
