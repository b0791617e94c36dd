/*
 * Serves the world boss's schedule, tickets, scores and ranking, and spends redemption codes.
 * BossPeriod derives the period from the clock and the rules, and its opening day, with the
 * activity and the player, picks a row of boss_entries. TicketInfo creates that row and renews its
 * daily tickets, so the methods that change it call TicketInfo before the change, and again after
 * it for the answer. Repeatable requests run inside Once under the asker's id. Boss requests fail
 * by throwing a Refusal, while a code that can't be spent is reported in the answer's error_code.
 */
#include "server/GameService.h"

#include "protocol/ActivityRecords.h"
#include "protocol/PlayerNames.h"
#include "protocol/RedeemData.h"
#include "protocol/ServerNames.h"

std::string GameService::AliveActivity(const Request&)
{
    const Period period = BossPeriod();
    const int64_t now = Now();
    // The opening flag stays true through the reward hours; there expireTime is already 0 while
    // rewardExpireTime still runs.
    const Activity boss{.id = rules.boss.id,
                        .activityName = rules.boss.name,
                        .activityType = "WorldBoss",
                        .opening = now >= period.opens,
                        .expireTime = std::max<int64_t>(0, period.ends - now),
                        .rewardExpireTime = std::max<int64_t>(0, period.closes - now),
                        .openExpireTime = std::max<int64_t>(0, period.opens - now)};
    return ToJson(std::vector{boss});
}

// Answers the period that runs or pays out now, or else the next one, so its closing time is
// always ahead.
GameService::Period GameService::BossPeriod() const
{
    // The first of January 1970 was a Thursday.
    constexpr int64_t firstWeekday = 4, week = 7;
    const auto period = [this](int64_t day) {
        const int64_t opens = DayStart(day);
        const int64_t ends = opens + rules.boss.challengeDays * daySeconds;
        return Period{day, opens, ends, ends + rules.boss.rewardHours * 3600};
    };
    const int64_t today = Today();
    // Counts from 0 for Sunday. The second remainder keeps the result in 0 to 6 for a negative day
    // too.
    const int64_t weekday = ((today + firstWeekday) % week + week) % week;
    // Steps back to the latest opening weekday, today included. Day 20000 is weekday 5; with
    // openWeekday 1 it goes back (5 - 1 + 7) % 7 = 4 days, to day 19996, which is weekday 1.
    const Period current = period(today - (weekday - rules.boss.openWeekday + week) % week);
    return Now() < current.closes ? current : period(current.day + week);
}

// Narrower than BossPeriod: the reward hours are refused, and so is the very second at which the
// challenges end.
GameService::Period GameService::RunningChallenges() const
{
    const Period period = BossPeriod();
    if (Now() < period.opens || Now() >= period.ends)
        throw Refusal{ErrorCode::ActivityNotOpenError};
    return period;
}

void GameService::RequireBoss(const Request& request)
{
    if (request.Text("activityId", 64) != rules.boss.id)
        throw Refusal{ErrorCode::ActivityNotOpenError};
}

// An id not seen before gets an account under a made name, so even a request that only asks for
// information may write.
int64_t GameService::BossPlayer(const std::string& id)
{
    if (const auto player = db.Integer("SELECT player FROM boss_players WHERE id = ?", {std::string_view(id)}))
        return *player;
    return AddBossPlayer(id, FreeMadeName());
}

// Returns the number by which boss_entries refers to the player. The alias is what the ranking
// shows in place of the id that the player's requests carry.
int64_t GameService::AddBossPlayer(const std::string& id, const std::string& name)
{
    db.Run("INSERT INTO boss_players (id, alias, name, name_key, avatar) VALUES (?, ?, ?, ?, '')",
           {std::string_view(id), std::string_view(NewAlias()), std::string_view(name),
            std::string_view(PlayerNames::Key(name))});
    return db.LastRow();
}

std::string GameService::TicketInfo(int64_t player, const Period& period)
{
    const std::string_view activity = rules.boss.id;
    const int64_t today = Today();
    // Does nothing when the player has a row for this period, so a score and the tickets left
    // survive repeated calls.
    db.Run("INSERT OR IGNORE INTO boss_entries (activity, period, player, tickets, ticket_day) VALUES (?, ?, ?, ?, ?)",
           {activity, period.day, player, int64_t(rules.boss.ticketsPerDay), today});
    // Renews once a day, since ticket_day then equals today. Tickets are set, not added: with 3 a
    // day, a player who kept 1 has 3 the next morning, and adverts count from 0 again.
    db.Run("UPDATE boss_entries SET tickets = ?, advert_tickets = 0, ticket_day = ? "
           "WHERE activity = ? AND period = ? AND player = ? AND ticket_day < ?",
           {int64_t(rules.boss.ticketsPerDay), today, activity, period.day, player, today});
    Database::Rows row = db.Query("SELECT tickets, advert_tickets, score, scored FROM boss_entries "
                                  "WHERE activity = ? AND period = ? AND player = ?",
                                  {activity, period.day, player});
    // The insert above guarantees a row, so the result needs no test.
    row.Next();
    AcTicketInfo info{.avliableCount = int(row.Integer(0)),
                      .freeCount = int(row.Integer(1)),
                      .avliableTotal = rules.boss.ticketsPerDay,
                      .freeTotal = rules.boss.advertTickets,
                      .score = row.Number(2)};
    const int64_t scored = row.Integer(3);
    // Two ranges of the index, since one condition with OR would read the whole period.
    const int64_t above =
        db.Integer("SELECT count(*) FROM boss_entries WHERE activity = ? AND period = ? AND score > ?",
                   {activity, period.day, info.score})
            .value_or(0);
    // Among equal scores the earlier report leads, then the lower player number, the same order as
    // in ActivityRank. With scores 50, 40 and 40, the later 40 has one above and one tied, so its
    // rank is 3. The player's own row meets neither condition, hence the 1 added below.
    const int64_t tied = db.Integer("SELECT count(*) FROM boss_entries WHERE activity = ? AND period = ? AND "
                                    "score = ? AND (scored < ? OR (scored = ? AND player < ?))",
                                    {activity, period.day, info.score, scored, scored, player})
                             .value_or(0);
    info.rank = 1 + int(above + tied);
    return ToJson(info);
}

std::string GameService::ActivityLogin(const Request& request)
{
    // The game sends the arena's account with the name, which proves that a name the player goes by there is theirs.
    const std::string arenaId = request.Has("id") ? request.Id("id", true) : "";
    // Only the characters are checked at first, because the full rule would refuse the arena's
    // made name before its owner could be looked up.
    PlayerNames::Checked name = PlayerNames::CheckCharacters(request.Text("name", 64));
    // The name that the arena made for the asker is the one name in the server's own form that a player may bring.
    const bool madeForAsker = name.Passes() && ServerNames::IsRabbit(name.name) && !arenaId.empty() &&
                              db.Integer("SELECT 1 FROM members WHERE robot = 0 AND id = ? AND name = ?",
                                         {std::string_view(arenaId), std::string_view(name.name)})
                                  .has_value();
    // Every other name meets the full rule, so "Rabbit.04811235" without a matching arena member
    // is refused as Unsafe.
    if (!madeForAsker)
        name = PlayerNames::Check(name.name, rules.words);
    if (!name.Passes())
        throw Refusal{PlayerNames::ErrorOf(name.fault)};
    // Every login opens an account, so a name that an account of the boss has already is another player's.
    if (HeldByAnother(name.key, arenaId, ""))
        throw Refusal{ErrorCode::NameExists};
    // The game sends no avatar but "", and nobody reads one, so none is kept.
    const ActivityUserData user{.id = NewId(), .name = name.name};
    AddBossPlayer(user.id, user.name);
    return ToJson(user);
}

// Takes BossPeriod rather than RunningChallenges, so tickets and rank can be read before the
// opening and during the reward hours.
std::string GameService::ActivityInfo(const Request& request)
{
    RequireBoss(request);
    return TicketInfo(BossPlayer(request.Id("userId")), BossPeriod());
}

std::string GameService::ActivityTicket(const Request& request)
{
    RequireBoss(request);
    const std::string id = request.Id("userId");
    const int64_t player = BossPlayer(id);
    // An advert's ticket asked for again with its key, also after the challenges, is answered as the first time.
    return Once("activity/getActivityTicket", id, request, [&] {
        const Period period = RunningChallenges();
        // Called for its effect on the row: without it a first request would find nothing to
        // update, and a new day would still count yesterday's adverts.
        TicketInfo(player, period);
        // The limit stands in the condition, so testing and adding are one statement. With
        // advertTickets at 2, the third update of a day changes no row and is refused.
        const int added =
            db.Run("UPDATE boss_entries SET tickets = tickets + 1, advert_tickets = advert_tickets + 1 "
                   "WHERE activity = ? AND period = ? AND player = ? AND advert_tickets < ?",
                   {std::string_view(rules.boss.id), period.day, player, int64_t(rules.boss.advertTickets)});
        if (added == 0)
            throw Refusal{ErrorCode::TicketError};
        return TicketInfo(player, period);
    });
}

std::string GameService::SubmitActivity(const Request& request)
{
    RequireBoss(request);
    // Bounds a single report; the sum over a period may exceed it.
    const double score = request.Number("score", 0, rules.boss.largestScore);
    const std::string id = request.Id("userId");
    const int64_t player = BossPlayer(id);
    // A report sent again, after the challenges too, is answered as the first time: one ticket, and its score once.
    return Once("activity/submitActivity", id, request, [&] {
        const Period period = RunningChallenges();
        // Creates the row or renews its tickets first, so that no row changed below can only mean
        // that no ticket is left.
        TicketInfo(player, period);
        // One statement spends the ticket and adds the score, so neither happens alone. The time
        // moves with each report, which places a player who reaches a tied sum later behind the
        // other.
        const int taken = db.Run("UPDATE boss_entries SET tickets = tickets - 1, score = score + ?, scored = ? "
                                 "WHERE activity = ? AND period = ? AND player = ? AND tickets > 0",
                                 {score, Now(), std::string_view(rules.boss.id), period.day, player});
        if (taken == 0)
            throw Refusal{ErrorCode::TicketError};
        return TicketInfo(player, period);
    });
}

std::string GameService::ActivityRank(const Request& request)
{
    constexpr int64_t longestRanking = 100;
    RequireBoss(request);
    const int64_t count = request.Integer("count", 1, longestRanking);
    // The ranking stays readable through the reward hours. Once they are over, BossPeriod gives
    // next week's period, which has not opened, and the request is refused.
    const Period period = BossPeriod();
    if (Now() < period.opens)
        throw Refusal{ErrorCode::ActivityNotOpenError};
    std::vector<AcRankInfo> ranking;
    // Players who have a row but no score are left out here, though TicketInfo still gives them a
    // rank.
    Database::Rows row = db.Query("SELECT p.alias, p.name, e.score, p.avatar FROM boss_entries e "
                                  "JOIN boss_players p ON p.player = e.player "
                                  "WHERE e.activity = ? AND e.period = ? AND e.score > 0 "
                                  "ORDER BY e.score DESC, e.scored, e.player LIMIT ?",
                                  {std::string_view(rules.boss.id), period.day, count});
    // The rows come in rank order from the first, so the rank is the number of rows already taken
    // plus one.
    while (row.Next())
        ranking.push_back({.id = row.Text(0),
                           .name = row.Text(1),
                           .rank = int(ranking.size()) + 1,
                           .score = row.Number(2),
                           .avatar = row.Text(3)});
    return ToJson(ranking);
}

std::string GameService::Redeem(const Request& request)
{
    constexpr size_t longestCode = 64;
    const std::string code = request.Text("code", longestCode);
    // A claim names who asks, so that nobody else's key fetches that game's package.
    if (!request.Has("key"))
        return SpendCode(code);
    const std::string asker = request.Text("id", 32);
    if (!IsId(asker))
        throw Refusal{ErrorCode::DataParseError};
    // A repeat under its key gets the package again, where the keyless path above would answer
    // Used.
    return Once("redeem/use", asker, request, [&] { return SpendCode(code); });
}

// Spends a code once and answers its package. A failure fills in error_code and leaves the tools
// empty; for a known code the package's name and times are answered all the same.
std::string GameService::SpendCode(const std::string& code)
{
    RedeemData answer{.code = code, .timestamp = Now()};
    Database::Rows row = db.Query("SELECT package_id, package_name, tools, started_at, expired_at, used_at "
                                  "FROM redeem_codes WHERE code = ?",
                                  {std::string_view(answer.code)});
    if (!row.Next()) {
        answer.error_code = int(RedeemError::Unknown);
        return ToJson(answer);
    }
    answer.redemption_package_id = int(row.Integer(0));
    answer.redemption_package_name = row.Text(1);
    answer.started_at = row.Integer(3);
    answer.expired_at = row.Integer(4);
    const bool used = !row.IsNull(5);
    const std::string tools = row.Text(2);
    // The order decides what the player is told: a used code reads as Used even after it has
    // expired. The start time itself is valid, the expiry time no longer is.
    if (used)
        answer.error_code = int(RedeemError::Used);
    else if (Now() < answer.started_at)
        answer.error_code = int(RedeemError::NotStarted);
    else if (Now() >= answer.expired_at)
        answer.error_code = int(RedeemError::Expired);
    if (answer.error_code != int(RedeemError::None))
        return ToJson(answer);

    db.Run("UPDATE redeem_codes SET used_at = ? WHERE code = ? AND used_at IS NULL",
           {Now(), std::string_view(answer.code)});
    FromJson(answer.tools, tools);
    return ToJson(answer);
}

// A code that is already stored stays as it is, so adding a list again neither changes a package
// nor makes a used code fresh.
void GameService::AddRedeemCode(const RedeemCode& code)
{
    const std::scoped_lock guard(lock);
    db.Run("INSERT INTO redeem_codes (code, package_id, package_name, tools, started_at, expired_at) "
           "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (code) DO NOTHING",
           {std::string_view(code.code), int64_t(code.packageId), std::string_view(code.packageName),
            std::string_view(ToJson(code.tools)), code.startedAt, code.expiredAt});
}
