/*
 * Reads the game server's numbers from content, adds the arena's rank rewards and the reserved
 * words, and refuses a set that cannot work before a caller gets it. Load runs Check last, because
 * Check compares the robots' names with the words loaded just before.
 */
#include "server/ServerRules.h"

#include "engine/base/Resources.h"

#include <algorithm>
#include <fmt/core.h>

void ServerRules::Arena::Fields(FieldList& fields)
{
    FIELDS(size, robots, startScore, robotScoreSpread, seasonDays, ticketsPerDay, advertTickets);
    FIELDS(winScore, winPoints, lossScore, historyDays, rewardDays);
}

void ServerRules::Boss::Fields(FieldList& fields)
{
    FIELDS(id, name, openWeekday, challengeDays, rewardHours, ticketsPerDay, advertTickets, largestScore);
}

ServerRules ServerRules::Load()
{
    ServerRules rules;
    Resources::Load(rules, "Server/Rules");
    const Value config = Resources::RequireData("Config/Config");
    // Without this entry the list stays empty, and RankReward gives 0 for every rank.
    if (const Value* rows = config.Find("RankConfigs"))
        ReadContent(rules.rankRewards, *rows);
    rules.words = PlayerNames::ServerWords::Load();
    rules.Check();
    return rules;
}

void ServerRules::Check() const
{
    const auto fail = [](std::string_view what) { throw DataError(fmt::format("Server/Rules: {}", what)); };
    if (dayStartHour < 0 || dayStartHour > 23)
        fail("dayStartHour must be an hour of the day");
    // At least one place must stay open for a player: size 50 with 30 robots leaves 20, while 50
    // with 50 is refused.
    if (arena.size < 2 || arena.robots < 0 || arena.robots >= arena.size || arena.seasonDays < 1)
        fail("an arena needs room for a player beside its robots, and a season at least a day");
    if (arena.robots > 0 && (robots.names.empty() || robots.tiers.empty()))
        fail("robots need names and squads");
    for (const std::string& id : robots.names)
        if (!words.HasRobot(id))
            fail(
                fmt::format("the robot {} has no words in Words/robots, so a player could take the name it shows", id));
    for (const RobotTier& tier : robots.tiers)
        if (tier.squad.empty())
            fail("a robots' squad is empty");
    // Equal neighbours pass: levels 1, 5, 5 are accepted, 5, 1 are not.
    if (!std::ranges::is_sorted(robots.tiers, {}, &RobotTier::fromLevel))
        fail("the robots' tiers must rise by fromLevel");
    if (boss.openWeekday < 0 || boss.openWeekday > 6 || boss.challengeDays < 1 || boss.challengeDays > 6)
        fail("the boss opens on a weekday, for one to six days");
    if (boss.rewardHours < 0 || boss.rewardHours > 24)
        fail("the boss pays out for at most a day");
}

int ServerRules::RankReward(int rank) const
{
    // The first row with this rank counts; the rows need no order.
    const auto row = std::ranges::find(rankRewards, rank, &ArenaRankConfig::rank);
    return row == rankRewards.end() ? 0 : row->rewardNumber;
}
