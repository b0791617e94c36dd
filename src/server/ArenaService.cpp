#include "server/GameService.h"

#include "engine/base/JsonWriter.h"
#include "protocol/ArenaRecords.h"
#include "protocol/PageResult.h"
#include "protocol/PlayerNames.h"
#include "protocol/ServerNames.h"

#include <cmath>
#include <fmt/core.h>

namespace {

constexpr size_t longestSnapshot = 96 * 1024;
constexpr std::string_view arenaPrefix = "arena:";
constexpr const char* memberColumns =
    "member, id, alias, robot, name, arena, score, points, tickets, ticket_day, advert_tickets, detail";

} // namespace

struct GameService::Member {
    explicit Member(const Database::Rows& row)
        : member(row.Integer(0)), id(row.Text(1)), alias(row.Text(2)), robot(row.Integer(3) != 0), name(row.Text(4)),
          arena(row.Integer(5)), score(int(row.Integer(6))), points(int(row.Integer(7))), tickets(int(row.Integer(8))),
          ticketDay(row.Integer(9)), advertTickets(int(row.Integer(10))), detail(row.Text(11))
    {
    }

    int64_t member;
    std::string id, alias;
    bool robot;
    std::string name;
    int64_t arena;
    int score, points, tickets;
    int64_t ticketDay;
    int advertTickets;
    std::string detail;
};

std::string GameService::ArenaText(int64_t arena) const
{
    return fmt::format("{}{}", arenaPrefix, arena);
}

int64_t GameService::SeasonRemaining() const
{
    const int64_t season = Today() / rules.arena.seasonDays;
    return DayStart((season + 1) * rules.arena.seasonDays) - Now();
}

GameService::Member GameService::ReadMember(int64_t member)
{
    Database::Rows row = db.Query(fmt::format("SELECT {} FROM members WHERE member = ?", memberColumns), {member});
    if (!row.Next())
        throw Refusal{ErrorCode::UserIdError};
    return Member(row);
}

GameService::Member GameService::FindMember(const std::string& id)
{
    const auto member = db.Integer("SELECT member FROM members WHERE id = ?", {std::string_view(id)});
    Member found = member ? ReadMember(*member) : Enrol(id, "", 0);
    Settle(found.arena);
    found = ReadMember(found.member);
    Refill(found);
    return found;
}

GameService::Member GameService::Enrol(const std::string& id, const std::string& name, int level)
{
    const std::string given = name.empty() ? FreeMadeName() : name;
    const int64_t arena = OpenArena(level);
    db.Run("INSERT INTO members (id, alias, robot, name, name_key, arena, score, tickets, ticket_day) "
           "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)",
           {std::string_view(id), std::string_view(NewAlias()), std::string_view(given),
            std::string_view(PlayerNames::Key(given)), arena, int64_t(rules.arena.startScore),
            int64_t(rules.arena.ticketsPerDay), Today()});
    db.Run("UPDATE arenas SET members = members + 1 WHERE arena = ?", {arena});
    return ReadMember(db.LastRow());
}

int64_t GameService::OpenArena(int level)
{
    if (const auto open = db.Integer("SELECT arena FROM arenas WHERE members < ? ORDER BY arena DESC LIMIT 1",
                                     {int64_t(rules.arena.size)}))
        return *open;
    db.Run("INSERT INTO arenas (season) VALUES (?)", {Today() / rules.arena.seasonDays});
    const int64_t arena = db.LastRow();
    AddRobots(arena, rules.arena.robots, level);
    return arena;
}

void GameService::AddRobots(int64_t arena, int count, int level)
{
    std::vector<std::string> names = rules.robots.names;
    std::ranges::shuffle(names, random);
    const int spread = rules.arena.robotScoreSpread;
    for (int i = 0; i < count; ++i) {
        const int robotLevel = std::max(1, level + std::uniform_int_distribution(-3, 2)(random));
        const int score = rules.arena.startScore + std::uniform_int_distribution(-spread, spread)(random);
        InsertRobot(ServerNames::Robot(names[size_t(i) % names.size()]), arena, score, RobotFormation(robotLevel));
    }
    db.Run("UPDATE arenas SET members = members + ? WHERE arena = ?", {int64_t(count), arena});
}

void GameService::InsertRobot(const std::string& name, int64_t arena, int64_t score, const std::string& detail)
{
    db.Run("INSERT INTO members (alias, robot, name, name_key, arena, score, detail) VALUES (?, 1, ?, ?, ?, ?, ?)",
           {std::string_view(NewAlias()), std::string_view(name), std::string_view(RobotKey(name)), arena, score,
            std::string_view(detail)});
}

std::string GameService::RobotFormation(int level)
{
    const auto& tiers = rules.robots.tiers;
    auto chosen = tiers.begin();
    for (auto tier = tiers.begin(); tier != tiers.end() && tier->fromLevel <= level; ++tier)
        chosen = tier;
    const double growth = std::pow(rules.robots.growth, level - 1);

    JsonWriter json;
    json.BeginObject();
    json.Key("hostScene");
    json.Text("Arena");
    json.Key("epoch");
    json.Integer(chosen->epoch);
    json.Key("soldierDatas");
    json.BeginList();
    double totalHp = 0, totalAtk = 0;
    for (const ServerRules::SquadMember& soldier : chosen->squad) {
        const double attack = soldier.attack * growth, health = soldier.health * growth;
        totalAtk += attack;
        totalHp += health;
        json.BeginObject();
        json.Key("soliderID");
        json.Text(soldier.kind);
        json.Key("soliderPos");
        json.Text(fmt::format("{},0,{}", soldier.x, soldier.z));
        json.Key("soliderAtk");
        json.Number(attack);
        json.Key("soliderHp");
        json.Number(health);
        json.Key("soldierLevel");
        json.Integer(level);
        json.Key("soldierAtkSpd");
        json.Number(1.0);
        json.EndObject();
    }
    json.EndList();
    json.Key("totalLevel");
    json.Integer(int64_t(level) * int64_t(chosen->squad.size()));
    json.Key("totalHp");
    json.Number(totalHp);
    json.Key("totalAtk");
    json.Number(totalAtk);
    json.EndObject();
    return json.Take();
}

void GameService::Settle(int64_t arena)
{
    const int64_t season = Today() / rules.arena.seasonDays;
    if (db.Integer("SELECT season FROM arenas WHERE arena = ?", {arena}).value_or(season) >= season)
        return;
    const int64_t expires = DayStart(season * rules.arena.seasonDays) + rules.arena.rewardDays * daySeconds;
    int rank = 0;
    std::vector<std::pair<int64_t, int>> rewarded;
    {
        Database::Rows row = db.Query(
            "SELECT member, robot FROM members WHERE arena = ? AND deleted = 0 ORDER BY score DESC, member", {arena});
        while (row.Next())
            if (++rank, row.Integer(1) == 0 && rules.RankReward(rank) > 0)
                rewarded.emplace_back(row.Integer(0), rank);
    }
    for (const auto& [member, place] : rewarded) {
        const auto config = std::ranges::find(rules.rankRewards, place, &ArenaRankConfig::rank);
        db.Run("INSERT OR REPLACE INTO rewards (member, rank, type, points, expires) VALUES (?, ?, ?, ?, ?)",
               {member, int64_t(place), std::string_view(config->rewardType), int64_t(config->rewardNumber), expires});
    }
    // The robots start the season spread around the start score, as when they were added.
    db.Run("UPDATE members SET score = ? WHERE arena = ?", {int64_t(rules.arena.startScore), arena});
    std::vector<int64_t> robots;
    {
        Database::Rows row =
            db.Query("SELECT member FROM members WHERE arena = ? AND robot = 1 ORDER BY member", {arena});
        while (row.Next())
            robots.push_back(row.Integer(0));
    }
    const int spread = rules.arena.robotScoreSpread;
    for (const int64_t robot : robots)
        db.Run("UPDATE members SET score = ? WHERE member = ?",
               {int64_t(rules.arena.startScore + std::uniform_int_distribution(-spread, spread)(random)), robot});
    db.Run("UPDATE arenas SET season = ? WHERE arena = ?", {season, arena});
}

void GameService::Refill(Member& member)
{
    const int64_t today = Today();
    if (member.robot || member.ticketDay >= today)
        return;
    member.tickets = rules.arena.ticketsPerDay;
    member.advertTickets = 0;
    member.ticketDay = today;
    db.Run("UPDATE members SET tickets = ?, advert_tickets = 0, ticket_day = ? WHERE member = ?",
           {int64_t(member.tickets), today, member.member});
}

int GameService::RankOf(const Member& member)
{
    return 1 + int(db.Integer("SELECT count(*) FROM members WHERE arena = ? AND deleted = 0 AND "
                              "(score > ? OR (score = ? AND member < ?))",
                              {member.arena, int64_t(member.score), int64_t(member.score), member.member})
                       .value_or(0));
}

std::string GameService::Register(const Request& request)
{
    const std::string id = request.Id("id", true);
    const std::string typed = request.Text("name", 64);
    const int level = request.Has("level") ? int(request.Integer("level", 0, 1000)) : 0;
    Member member = [&] {
        if (!id.empty())
            return FindMember(id);
        const PlayerNames::Checked name = PlayerNames::Check(typed, rules.words);
        if (!name.Passes())
            throw Refusal{PlayerNames::ErrorOf(name.fault)};
        // The world boss's account, which proves that a name that the player took there is theirs.
        const std::string userId = request.Has("userId") ? request.Id("userId", true) : "";
        if (HeldByAnother(name.key, "", userId))
            throw Refusal{ErrorCode::NameExists};
        return Enrol(NewId(), name.name, level);
    }();
    return ToJson(RegisterBody{.id = member.id,
                               .name = member.name,
                               .arenaId = ArenaText(member.arena),
                               .arenaTicket = member.tickets,
                               .arenaRanking = RankOf(member),
                               .arenaScore = member.score,
                               .arenaRemainTime = SeasonRemaining(),
                               .count = member.advertTickets,
                               .totalCount = rules.arena.advertTickets,
                               .detail = member.detail});
}

std::string GameService::RankingList(const Request& request)
{
    const std::string arenaId = request.Text("arenaId", 64);
    const Member me = FindMember(request.Id("id"));
    if (arenaId != ArenaText(me.arena))
        throw Refusal{ErrorCode::ArenaError};
    RankBody ranking;
    Database::Rows row =
        db.Query("SELECT member, alias, robot, name, score, detail FROM members WHERE arena = ? AND deleted = 0 "
                 "ORDER BY score DESC, member",
                 {me.arena});
    while (row.Next()) {
        const bool mine = row.Integer(0) == me.member;
        ranking.rankList.push_back({.arenaRank = int(ranking.rankList.size()) + 1,
                                    .arenaScore = int(row.Integer(4)),
                                    .arenaTicket = mine ? me.tickets : 0,
                                    .id = mine ? me.id : row.Text(1),
                                    .name = row.Text(3),
                                    .detail = row.Text(5),
                                    .arenaId = arenaId,
                                    .player = row.Integer(2) == 0});
        if (mine)
            ranking.player = ranking.rankList.back();
    }
    return ToJson(ranking);
}

std::string GameService::CheckReward(const Request& request)
{
    const Member me = FindMember(request.Id("id"));
    db.Run("DELETE FROM rewards WHERE member = ? AND expires <= ?", {me.member, Now()});
    RewardData answer{.arenaPoint = me.points};
    Database::Rows row = db.Query("SELECT rank, type, points, expires FROM rewards WHERE member = ?", {me.member});
    if (row.Next())
        answer.arenaReward = ArenaReward{.expireTime = row.Integer(3) - Now(),
                                         .rank = int(row.Integer(0)),
                                         .reward = {.type = row.Text(1), .num = int(row.Integer(2))}};
    return ToJson(answer);
}

std::string GameService::ConfirmReward(const Request& request)
{
    const Member me = FindMember(request.Id("id"));
    const int reward =
        int(db.Integer("SELECT points FROM rewards WHERE member = ? AND expires > ?", {me.member, Now()}).value_or(0));
    db.Run("DELETE FROM rewards WHERE member = ?", {me.member});
    db.Run("UPDATE members SET points = points + ? WHERE member = ?", {int64_t(reward), me.member});
    return ToJson(PointData{.totalPoint = me.points + reward});
}

std::string GameService::TicketAdd(const Request& request)
{
    const Member me = FindMember(request.Id("id"));
    // An advert's ticket asked for again with its key, as when the game did not hear the first answer, is given once.
    return Once("arena/user/ticketAdd", me.id, request, [&] {
        if (me.advertTickets >= rules.arena.advertTickets)
            throw Refusal{ErrorCode::TicketError};
        db.Run("UPDATE members SET tickets = tickets + 1, advert_tickets = advert_tickets + 1 WHERE member = ?",
               {me.member});
        return fmt::format(R"({{"arenaTicket":{},"count":{}}})", me.tickets + 1, me.advertTickets + 1);
    });
}

std::string GameService::Cost(const Request& request)
{
    const Member me = FindMember(request.Id("id"));
    const int64_t price = request.Integer("point", 1, std::numeric_limits<int>::max());
    return Once("arena/user/cost", me.id, request, [&] {
        if (price > me.points)
            throw Refusal{ErrorCode::PointNotEnoughError};
        db.Run("UPDATE members SET points = points - ? WHERE member = ?", {price, me.member});
        return ToJson(PointData{.totalPoint = me.points - int(price)});
    });
}

std::string GameService::BattleHistory(const Request& request)
{
    return History(request, false);
}

std::string GameService::DefenseHistory(const Request& request)
{
    return History(request, true);
}

std::string GameService::History(const Request& request, bool defence)
{
    constexpr int64_t largestPage = 100, lastPage = 100000;
    const Member me = FindMember(request.Id("id"));
    if (request.Text("arenaId", 64) != ArenaText(me.arena))
        throw Refusal{ErrorCode::ArenaError};
    const int64_t size = request.Integer("size", 1, largestPage);
    const int64_t page = request.Integer("page", 1, lastPage);
    const int64_t since = Now() - rules.arena.historyDays * daySeconds;

    // Only the two fixed forms of the statement are ever prepared.
    const std::string side = defence ? "defender" : "attacker", other = defence ? "attacker" : "defender";
    PageResult<std::vector<HistoryBody>> answer{.current = int(page)};
    answer.total =
        int(db.Integer(fmt::format("SELECT count(*) FROM history WHERE {} = ? AND time >= ?", side), {me.member, since})
                .value_or(0));
    Database::Rows row =
        db.Query(fmt::format("SELECT h.time, h.gained, h.lost, m.alias, m.name, m.detail FROM history h "
                             "JOIN members m ON m.member = h.{} WHERE h.{} = ? AND h.time >= ? "
                             "ORDER BY h.battle DESC LIMIT ? OFFSET ?",
                             other, side),
                 {me.member, since, size, (page - 1) * size});
    while (row.Next())
        answer.data.push_back({.lastTime = row.Integer(0),
                               .score = int(defence ? -row.Integer(2) : row.Integer(1)),
                               .enemy = {.id = row.Text(3), .name = row.Text(4), .detail = row.Text(5)}});
    return ToJson(answer);
}

std::string GameService::BattleEnd(const Request& request)
{
    const std::string arenaId = request.Text("arenaId", 64);
    const std::string enemyAlias = request.Text("enemyId", 64);
    const bool won = request.Flag("result"), forced = request.Flag("force");
    Member me = FindMember(request.Id("id"));
    // A win reported again with its key, as when the game did not hear the first answer, is answered as the first time
    // and counted once, even if the arena or the enemy has changed since.
    return Once("arena/battleHistory/battleEnd", me.id, request, [&] {
        if (arenaId != ArenaText(me.arena))
            throw Refusal{ErrorCode::ArenaError};
        const auto enemy = db.Integer("SELECT member FROM members WHERE alias = ? AND arena = ? AND deleted = 0",
                                      {std::string_view(enemyAlias), me.arena});
        if (!enemy || *enemy == me.member)
            throw Refusal{ErrorCode::BattleError};

        ArenaEndBody answer;
        if (won) {
            if (!forced && me.tickets < 1)
                throw Refusal{ErrorCode::TicketError};
            const Member defender = ReadMember(*enemy);
            const int gained = rules.arena.winScore, lost = std::min(rules.arena.lossScore, defender.score);
            me.tickets -= forced ? 0 : 1;
            me.score += gained;
            me.points += rules.arena.winPoints;
            db.Run("UPDATE members SET tickets = ?, score = ?, points = ? WHERE member = ?",
                   {int64_t(me.tickets), int64_t(me.score), int64_t(me.points), me.member});
            db.Run("UPDATE members SET score = score - ? WHERE member = ?", {int64_t(lost), defender.member});
            db.Run("INSERT INTO history (attacker, defender, time, gained, lost) VALUES (?, ?, ?, ?, ?)",
                   {me.member, defender.member, Now(), int64_t(gained), int64_t(lost)});
            db.Run("DELETE FROM history WHERE time < ?", {Now() - rules.arena.historyDays * daySeconds});
            answer.score = gained;
            answer.arenaPoint = rules.arena.winPoints;
        }
        answer.arenaRank = RankOf(me);
        answer.arenaScore = me.score;
        answer.arenaTicket = me.tickets;
        return ToJson(answer);
    });
}

std::string GameService::BattleUpload(const Request& request)
{
    const std::string detail = request.Text("detail", longestSnapshot);
    const Member me = FindMember(request.Id("id"));
    if (!IsSnapshot(detail))
        throw Refusal{ErrorCode::BattleError};
    db.Run("UPDATE members SET detail = ? WHERE member = ?", {std::string_view(detail), me.member});
    return R"("")";
}

std::string GameService::AddRobot(const Request& request)
{
    const std::string name = request.Name("name");
    const int64_t score = request.Integer("score", 0, 1000000);
    const std::string detail = request.Text("detail", longestSnapshot);
    if (!IsSnapshot(detail))
        throw Refusal{ErrorCode::BattleError};
    const int64_t arena = OpenArena(1);
    InsertRobot(ServerNames::Robot(name), arena, score, detail);
    db.Run("UPDATE arenas SET members = members + 1 WHERE arena = ?", {arena});
    return R"("")";
}

std::string GameService::GetAllRobot(const Request&)
{
    constexpr int64_t longestList = 1000;
    std::vector<RobotData> robots;
    Database::Rows row = db.Query(fmt::format("SELECT {}, deleted FROM members WHERE robot = 1 "
                                              "ORDER BY member DESC LIMIT ?",
                                              memberColumns),
                                  {longestList});
    while (row.Next()) {
        const Member robot(row);
        robots.push_back({.id = robot.alias,
                          .name = robot.name,
                          .arenaId = ArenaText(robot.arena),
                          .arenaScore = robot.score,
                          .detail = robot.detail,
                          .isDeleted = row.Integer(12) != 0});
    }
    for (RobotData& robot : robots)
        robot.arenaRank = int(db.Integer("SELECT count(*) FROM members m, members r WHERE r.alias = ? AND "
                                         "m.arena = r.arena AND m.deleted = 0 AND "
                                         "(m.score > r.score OR (m.score = r.score AND m.member < r.member))",
                                         {std::string_view(robot.id)})
                                  .value_or(0)) +
                          1;
    return ToJson(robots);
}

std::string GameService::RemoveRobot(const Request& request)
{
    const std::string alias = request.Text("robotId", 64);
    const auto arena = db.Integer("SELECT arena FROM members WHERE alias = ? AND robot = 1 AND deleted = 0",
                                  {std::string_view(alias)});
    if (!arena)
        throw Refusal{ErrorCode::ArenaError};
    db.Run("UPDATE members SET deleted = 1 WHERE alias = ?", {std::string_view(alias)});
    db.Run("UPDATE arenas SET members = members - 1 WHERE arena = ?", {*arena});
    return R"("")";
}
