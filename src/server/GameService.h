#pragma once

#include "protocol/RedeemData.h"
#include "server/Database.h"
#include "server/Request.h"
#include "server/ServerRules.h"

#include <functional>
#include <mutex>
#include <random>

// One code of "redeem/use": it pays once, between its start and its end (seconds since 1970).
struct RedeemCode {
    void Fields(FieldList& fields) { FIELDS(code, packageId, packageName, tools, startedAt, expiredAt); }

    std::string code;
    int packageId = 0;
    std::string packageName;
    std::vector<BoxItem> tools;
    int64_t startedAt = 0, expiredAt = 0;
};

// What the server does, apart from HTTP. Each request is one transaction, committed before its answer leaves; the
// requests of all threads take their turn.
class GameService {
public:
    using Clock = std::function<int64_t()>;

    // `utcOffset` places the turn of the day in the players' local time.
    GameService(const std::filesystem::path& database, ServerRules rules, Clock clock, int utcOffset);

    // The JSON of the answer's data for an endpoint below the base address, such as "arena/user/register". Throws
    // Refusal, and std::out_of_range for a path it does not serve.
    std::string Answer(std::string_view path, const Request& request, bool robotTools);
    void AddRedeemCode(const RedeemCode& code);
    // The robots' names, levels and scores then come from this seed, and repeat; ids and aliases never do.
    void Seed(uint32_t seed);

private:
    static constexpr int64_t daySeconds = 86400;

    struct Member;
    using Handler = std::string (GameService::*)(const Request&);

    // Arena.
    std::string Register(const Request& request);
    std::string RankingList(const Request& request);
    std::string CheckReward(const Request& request);
    std::string ConfirmReward(const Request& request);
    std::string TicketAdd(const Request& request);
    std::string Cost(const Request& request);
    std::string BattleHistory(const Request& request);
    std::string DefenseHistory(const Request& request);
    std::string History(const Request& request, bool defence);
    std::string BattleEnd(const Request& request);
    std::string BattleUpload(const Request& request);
    std::string AddRobot(const Request& request);
    std::string GetAllRobot(const Request& request);
    std::string RemoveRobot(const Request& request);
    // Activities.
    std::string AliveActivity(const Request& request);
    std::string ActivityLogin(const Request& request);
    std::string ActivityInfo(const Request& request);
    std::string ActivityTicket(const Request& request);
    std::string SubmitActivity(const Request& request);
    std::string ActivityRank(const Request& request);
    // Redeem codes.
    std::string Redeem(const Request& request);
    std::string SpendCode(const std::string& code);

    // A claim that spends, asked once or again: a request with a "key" that `asker` has sent to `path` before gets the
    // answer that it got then, and `answer` does not run. Without a key, `answer` runs as for any request.
    std::string Once(std::string_view path, const std::string& asker, const Request& request,
                     const std::function<std::string()>& answer);

    // The player of an arena id, brought to the present day and season; refused as unknown with UserIdError.
    Member FindMember(const std::string& id);
    Member ReadMember(int64_t member);
    // A well-formed id that this server does not know gets a fresh account, as the game never forgets its id. An
    // empty `name` is made up; any other has passed the players' rule and is free.
    Member Enrol(const std::string& id, const std::string& name, int level);
    int64_t OpenArena(int level);
    void AddRobots(int64_t arena, int count, int level);
    // One robot more in the arena, which the caller counts among its members.
    void InsertRobot(const std::string& name, int64_t arena, int64_t score, const std::string& detail);
    std::string RobotFormation(int level);
    // Settles the seasons that ended since the arena was last seen, and refills a player's tickets at the turn of day.
    void Settle(int64_t arena);
    void Refill(Member& member);
    int RankOf(const Member& member);
    int64_t SeasonRemaining() const;
    std::string ArenaText(int64_t arena) const;

    // The world boss's period that runs now or comes next: its start, its end of challenges and its close.
    struct Period {
        int64_t day, opens, ends, closes;
    };
    Period BossPeriod() const;
    // Refused with ActivityNotOpenError unless the challenges run.
    Period RunningChallenges() const;
    int64_t BossPlayer(const std::string& id);
    int64_t AddBossPlayer(const std::string& id, const std::string& name);
    // The player's entry in the current period, refilled at the turn of day; refused with ActivityNotOpenError
    // outside the period, or for an activity that is not the boss's.
    std::string TicketInfo(int64_t player, const Period& period);
    void RequireBoss(const Request& request);

    // Names.
    // Gives the names of an older file their keys.
    void KeyNames();
    // A robot reads as its id where it has no words, and as its words otherwise, which no player may take anyway.
    static std::string RobotKey(std::string_view name);
    // Whether anyone but the asker goes by a name of this key: a player of the arena other than the account
    // `arenaId`, a robot that is still there, or an account of the world boss other than `userId`.
    bool HeldByAnother(const std::string& key, std::string_view arenaId, std::string_view userId);
    // A name for a player who brought none, which nobody goes by yet.
    std::string FreeMadeName();

    int64_t Now() const { return clock(); }
    int64_t Today() const;
    int64_t DayStart(int64_t day) const;

    Database db;
    ServerRules rules;
    Clock clock;
    int utcOffset;
    std::mutex lock;
    std::mt19937 random{std::random_device()()};
};
