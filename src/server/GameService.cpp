/*
 * Opens the database, brings its layout up to date and dispatches the game's endpoints to their
 * handlers. Answer looks the path up, then runs the handler under one lock and in one transaction,
 * so handlers need no locking of their own and one that throws leaves no change behind. Day
 * numbers come from Today and go back to seconds through DayStart; the two must stay inverse to
 * each other, so a change to one needs the same change in the other.
 */
#include "server/GameService.h"

#include <map>

namespace {

// Rounds down for a negative `a` too, where C++ division rounds towards zero; `b` must be
// positive. With 86400, -1 gives 0 - 1 = -1, and -86400 gives exactly -1.
int64_t FloorDivide(int64_t a, int64_t b)
{
    return a / b - (a % b < 0 ? 1 : 0);
}

// Every change of this file's layout is a new step at the end, so that an older file is brought up to date.
constexpr const char* schema[] = {
    R"(CREATE TABLE arenas (
           arena INTEGER PRIMARY KEY,
           season INTEGER NOT NULL,
           members INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE members (
           member INTEGER PRIMARY KEY,
           id TEXT UNIQUE,
           alias TEXT NOT NULL UNIQUE,
           robot INTEGER NOT NULL,
           name TEXT NOT NULL,
           arena INTEGER NOT NULL REFERENCES arenas,
           score INTEGER NOT NULL,
           points INTEGER NOT NULL DEFAULT 0,
           tickets INTEGER NOT NULL DEFAULT 0,
           ticket_day INTEGER NOT NULL DEFAULT 0,
           advert_tickets INTEGER NOT NULL DEFAULT 0,
           detail TEXT NOT NULL DEFAULT '',
           deleted INTEGER NOT NULL DEFAULT 0);
       CREATE UNIQUE INDEX player_names ON members (name) WHERE robot = 0;
       CREATE INDEX arena_ranking ON members (arena, score DESC, member);
       CREATE TABLE history (
           battle INTEGER PRIMARY KEY,
           attacker INTEGER NOT NULL REFERENCES members,
           defender INTEGER NOT NULL REFERENCES members,
           time INTEGER NOT NULL,
           gained INTEGER NOT NULL,
           lost INTEGER NOT NULL);
       CREATE INDEX attacks ON history (attacker, battle);
       CREATE INDEX defences ON history (defender, battle);
       CREATE INDEX battle_times ON history (time);
       CREATE TABLE rewards (
           member INTEGER PRIMARY KEY REFERENCES members,
           rank INTEGER NOT NULL,
           type TEXT NOT NULL,
           points INTEGER NOT NULL,
           expires INTEGER NOT NULL);
       CREATE TABLE boss_players (
           player INTEGER PRIMARY KEY,
           id TEXT NOT NULL UNIQUE,
           alias TEXT NOT NULL UNIQUE,
           name TEXT NOT NULL,
           avatar TEXT NOT NULL);
       CREATE TABLE boss_entries (
           activity TEXT NOT NULL,
           period INTEGER NOT NULL,
           player INTEGER NOT NULL REFERENCES boss_players,
           score REAL NOT NULL DEFAULT 0,
           scored INTEGER NOT NULL DEFAULT 0,
           tickets INTEGER NOT NULL,
           ticket_day INTEGER NOT NULL,
           advert_tickets INTEGER NOT NULL DEFAULT 0,
           PRIMARY KEY (activity, period, player));
       CREATE INDEX boss_ranking ON boss_entries (activity, period, score DESC, scored, player);
       CREATE TABLE redeem_codes (
           code TEXT PRIMARY KEY,
           package_id INTEGER NOT NULL,
           package_name TEXT NOT NULL,
           tools TEXT NOT NULL,
           started_at INTEGER NOT NULL,
           expired_at INTEGER NOT NULL,
           used_at INTEGER);)",
    // A robot is named by its id, which each game shows in its own language; a robot of an older file had the id
    // alone.
    R"(UPDATE members SET name = 'Robot.' || name WHERE robot = 1 AND substr(name, 1, 6) != 'Robot.';)",
};

} // namespace

GameService::GameService(const std::filesystem::path& database, ServerRules rules, Clock clock, int utcOffset)
    : db(database), rules(std::move(rules)), clock(std::move(clock)), utcOffset(utcOffset)
{
    // One transaction holds the steps and the version number, so a step that fails leaves the file
    // as it was.
    Transaction transaction(db);
    // SQLite keeps user_version in the file and starts it at 0, so a new file runs all the steps.
    const int64_t version = db.Integer("PRAGMA user_version").value_or(0);
    if (version > int64_t(std::size(schema)))
        throw DatabaseError(fmt::format("{}: made by a later version of the server", database.string()));
    // The version counts the steps already run and so is the index of the next: at 1, only
    // schema[1] runs.
    for (int64_t step = version; step < int64_t(std::size(schema)); ++step)
        db.Script(schema[step]);
    db.Script(fmt::format("PRAGMA user_version = {}", std::size(schema)).c_str());
    transaction.Commit();
}

void GameService::Seed(uint32_t seed)
{
    const std::scoped_lock guard(lock);
    random.seed(seed);
}

std::string GameService::Answer(std::string_view path, const Request& request, bool robotTools)
{
    struct Route {
        Handler handler;
        bool robotTool = false;
    };
    // Built once, on the first call; the keys are views of literals, which live as long as the
    // program. Paths match letter for letter, "confrimReward" included, so another spelling would
    // turn away clients that send this one.
    static const std::map<std::string_view, Route> routes = {
        {"arena/user/register", {&GameService::Register}},
        {"arena/user/rankingList", {&GameService::RankingList}},
        {"arena/user/checkReward", {&GameService::CheckReward}},
        {"arena/user/confrimReward", {&GameService::ConfirmReward}},
        {"arena/user/ticketAdd", {&GameService::TicketAdd}},
        {"arena/user/cost", {&GameService::Cost}},
        {"arena/user/battleUpload", {&GameService::BattleUpload}},
        {"arena/battleHistory", {&GameService::BattleHistory}},
        {"arena/battleHistory/defenseHistory", {&GameService::DefenseHistory}},
        {"arena/battleHistory/battleEnd", {&GameService::BattleEnd}},
        {"arena/robot/addRobot", {&GameService::AddRobot, true}},
        {"arena/robot/getAllRobot", {&GameService::GetAllRobot, true}},
        {"arena/robot/removeRobot", {&GameService::RemoveRobot, true}},
        {"activity/aliveActivity", {&GameService::AliveActivity}},
        {"activity/login", {&GameService::ActivityLogin}},
        {"activity/getActivityInfo", {&GameService::ActivityInfo}},
        {"activity/getActivityTicket", {&GameService::ActivityTicket}},
        {"activity/submitActivity", {&GameService::SubmitActivity}},
        {"activity/loadActivityRank", {&GameService::ActivityRank}},
        {"redeem/use", {&GameService::Redeem}},
    };
    const auto route = routes.find(path);
    // A robot tool that is not permitted looks just like an unknown path, and neither takes the
    // lock or opens a transaction.
    if (route == routes.end() || (route->second.robotTool && !robotTools))
        throw std::out_of_range("no such endpoint");

    // Taken before the transaction and so released after it, which keeps a rollback under the lock
    // too. The mutex is not recursive: a handler must not call Answer or Seed.
    const std::scoped_lock guard(lock);
    Transaction transaction(db);
    std::string data = (this->*route->second.handler)(request);
    transaction.Commit();
    return data;
}

int64_t GameService::Today() const
{
    // Shifts the time so that the players' day starts at zero, then counts whole days. With an
    // offset of 3600 and a day that starts at 5, time 100000 gives 85600, still day 0, as it is
    // 04:46 locally.
    return FloorDivide(Now() + utcOffset - rules.dayStartHour * 3600, daySeconds);
}

int64_t GameService::DayStart(int64_t day) const
{
    // With the same settings, day 1 starts at 86400 + 18000 - 3600 = 100800, for which Today gives
    // 1.
    return day * daySeconds + rules.dayStartHour * 3600 - utcOffset;
}
