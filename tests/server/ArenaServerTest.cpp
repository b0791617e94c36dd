#include "protocol/ArenaRecords.h"
#include "protocol/PageResult.h"
#include "protocol/ServerNames.h"
#include "server/Database.h"
#include "server/ServerTest.h"

#include <span>
#include <thread>

namespace {

using testing::Each;
using testing::ElementsAre;
using History = PageResult<std::vector<HistoryBody>>;

class ArenaServer : public ServerTest {
protected:
    void SetUp() override { Open(); }

    RegisterBody Register(const std::string& name, int level = 12)
    {
        return Data<RegisterBody>("arena/user/register", {{"id", ""}, {"name", name}, {"level", level}});
    }
    RankBody Ranking(const RegisterBody& player)
    {
        return Data<RankBody>("arena/user/rankingList", {{"arenaId", player.arenaId}, {"id", player.id}});
    }
    // How others see the player.
    std::string AliasOf(const RegisterBody& player, const RegisterBody& seer)
    {
        for (const Rank& row : Ranking(seer).rankList)
            if (row.name == player.name)
                return row.id;
        return "";
    }
    Value Win(const RegisterBody& player, const std::string& enemy, bool force = false)
    {
        return Call("arena/battleHistory/battleEnd", ToJson(JsonMap{{"arenaId", player.arenaId},
                                                                    {"enemyId", enemy},
                                                                    {"id", player.id},
                                                                    {"result", true},
                                                                    {"force", force}}));
    }
    History HistoryOf(const RegisterBody& player, bool defence)
    {
        return Data<History>(defence ? "arena/battleHistory/defenseHistory" : "arena/battleHistory",
                             {{"id", player.id}, {"arenaId", player.arenaId}, {"size", 20}, {"page", 1}});
    }
    int Points(const RegisterBody& player)
    {
        return Data<RewardData>("arena/user/checkReward", {{"id", player.id}}).arenaPoint;
    }
};

bool IsAlias(const std::string& id)
{
    return !id.empty() && !IsId(id);
}

TEST_F(ArenaServer, ARegistrationJoinsAnArenaOfRobotsThatSuitThePlayer)
{
    const RegisterBody bob = Register("Bob", 12);
    EXPECT_TRUE(IsId(bob.id));
    EXPECT_EQ(bob.name, "Bob");
    EXPECT_EQ(bob.arenaTicket, rules.arena.ticketsPerDay);
    EXPECT_EQ(bob.totalCount, rules.arena.advertTickets);
    EXPECT_GT(bob.arenaRemainTime, 0);
    EXPECT_LE(bob.arenaRemainTime, rules.arena.seasonDays * day);

    const RankBody ranking = Ranking(bob);
    ASSERT_EQ(ranking.rankList.size(), size_t(rules.arena.robots + 1));
    for (size_t i = 0; i < ranking.rankList.size(); ++i) {
        const Rank& row = ranking.rankList[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.arenaRank, int(i) + 1);
        if (i > 0)
            EXPECT_LE(row.arenaScore, ranking.rankList[i - 1].arenaScore);
        if (row.id == bob.id) {
            EXPECT_TRUE(row.player);
            EXPECT_EQ(row.arenaRank, ranking.player.arenaRank);
            continue;
        }
        EXPECT_TRUE(IsAlias(row.id));
        EXPECT_FALSE(row.player);
        EXPECT_TRUE(IsSnapshot(row.detail));
        const Value formation = Value::ParseJson(row.detail);
        const int soldiers = int(formation.Find("soldierDatas")->items.size());
        const int level = std::stoi(formation.Find("totalLevel")->text) / soldiers;
        EXPECT_GE(level, 12 - 3);
        EXPECT_LE(level, 12 + 2);
    }
    EXPECT_EQ(ranking.player.id, bob.id);

    // The next player joins the same arena, and sees Bob under an alias.
    const RegisterBody ann = Register("Ann");
    EXPECT_EQ(ann.arenaId, bob.arenaId);
    EXPECT_TRUE(IsAlias(AliasOf(bob, ann)));
}

TEST_F(ArenaServer, NamesAreUniqueAndSafeAndNeverOpenAnAccount)
{
    const RegisterBody bob = Register("Bob");
    const Value taken = Call("arena/user/register", ToJson(JsonMap{{"id", ""}, {"name", "Bob"}, {"level", 0}}));
    EXPECT_EQ(CodeOf(taken), 604);
    EXPECT_TRUE(taken.Find("data")->IsNull());

    for (const char* name : {"", "   ", "<color=red>x", "a&b", "line\nbreak", "tab\t", "\x7f", "say \"hi\"",
                             "12345678901234567", "\xff\xfe"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Code("arena/user/register", {{"id", ""}, {"name", name}, {"level", 0}}), 610);
    }
    EXPECT_EQ(Data<RegisterBody>("arena/user/register", {{"id", ""}, {"name", "兔子 Léa"}}).name, "兔子 Léa");

    // A well-formed id that is new here is a player whose server lost them; a taken name is not handed over.
    const std::string lost(32, 'a');
    const auto fresh = Data<RegisterBody>("arena/user/register", {{"id", lost}, {"name", "Bob"}, {"level", 0}});
    EXPECT_EQ(fresh.id, lost);
    EXPECT_NE(fresh.name, "Bob");
    EXPECT_TRUE(IsSafeName(fresh.name));
    // Returning does not rename.
    EXPECT_EQ(Data<RegisterBody>("arena/user/register", {{"id", bob.id}, {"name", "Other"}}).name, "Bob");
    for (const char* id : {"abc", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "' OR 1=1 --"})
        EXPECT_EQ(Code("arena/user/register", {{"id", id}, {"name", "Eve"}}), 603) << id;
}

TEST_F(ArenaServer, RobotsAreNamedByTheirIdsInEveryLanguageAlsoInAnOlderFile)
{
    const RegisterBody bob = Register("Bob");
    const auto robotNames = [&] {
        std::vector<std::string> names;
        for (const Rank& row : Ranking(bob).rankList)
            if (!row.player)
                names.push_back(row.name);
        return names;
    };
    const std::vector<std::string> named = robotNames();
    ASSERT_EQ(named.size(), size_t(rules.arena.robots));
    for (const std::string& name : named) {
        EXPECT_TRUE(ServerNames::IsRobot(name)) << name;
        EXPECT_THAT(rules.robots.names, testing::Contains(std::string(ServerNames::RobotId(name))));
    }
    // The history names the defender as the ranking does.
    const Rank robot = Ranking(bob).rankList.back();
    ASSERT_FALSE(robot.player);
    ASSERT_EQ(CodeOf(Win(bob, robot.id)), 1);
    EXPECT_EQ(HistoryOf(bob, false).data.at(0).enemy.name, robot.name);

    // An older server kept a robot's English name alone, as a robot of the tools still has it.
    server.reset();
    {
        Database db(folder.Path() / "server.db");
        db.Run("UPDATE members SET name = substr(name, 7) WHERE robot = 1");
        MakeOlder(db, 1);
    }
    Open();
    EXPECT_EQ(robotNames(), named);
    EXPECT_EQ(HistoryOf(bob, false).data.at(0).enemy.name, robot.name);
    // Brought up to date, it keeps claims.
    const JsonMap claim{{"id", bob.id}, {"point", 1}, {"key", std::string(32, 'c')}};
    EXPECT_EQ(Code("arena/user/cost", claim), 1);
    EXPECT_EQ(Code("arena/user/cost", claim), 1);
    EXPECT_EQ(Points(bob), rules.arena.winPoints - 1);

    // Nobody passes for a robot.
    EXPECT_EQ(Code("arena/user/register", {{"id", ""}, {"name", named.front()}, {"level", 0}}), 610);
    EXPECT_EQ(Code("activity/login", {{"name", named.front()}}), 610);
}

TEST_F(ArenaServer, APlayerWithoutANameIsNamedByACodeThatNobodyElseMayTake)
{
    const RegisterBody bob = Register("Bob");
    // Two players whose server lost them come back with well-formed ids.
    std::vector<std::string> made;
    for (const char digit : {'a', 'b'}) {
        const std::string lost(32, digit);
        const auto back = Data<RegisterBody>("arena/user/register", {{"id", lost}, {"name", ""}, {"level", 0}});
        SCOPED_TRACE(back.name);
        EXPECT_TRUE(ServerNames::IsRabbit(back.name));
        EXPECT_EQ(ServerNames::Rabbit(ServerNames::RabbitCode(back.name)), back.name);
        EXPECT_TRUE(IsSafeName(back.name));
        made.push_back(back.name);
    }
    EXPECT_NE(made[0], made[1]);
    // Others see the name as the server keeps it, for each game to show in its own words.
    std::vector<std::string> ranked;
    for (const Rank& row : Ranking(bob).rankList)
        if (row.player && row.name != "Bob")
            ranked.push_back(row.name);
    EXPECT_THAT(ranked, testing::UnorderedElementsAreArray(made));

    // Nobody passes for a player without a name, neither in the form that the server keeps nor as a game shows it,
    // but a name that only looks alike is a player's own.
    for (const std::string& name : {made[0], ServerNames::Rabbit("12345678")})
        EXPECT_EQ(Code("arena/user/register", {{"id", ""}, {"name", name}, {"level", 0}}), 610) << name;
    EXPECT_EQ(Code("arena/user/register", {{"id", ""}, {"name", "Rabbit 12345678"}, {"level", 0}}), 613);
    for (const char* name : {"Rabbit.Jack", "Rabbit.1234567", "Rabbit.123456789"})
        EXPECT_EQ(Data<RegisterBody>("arena/user/register", {{"id", ""}, {"name", name}}).name, name);
    // The world boss takes the name that the arena gave, as the game offers it there, from its owner only.
    EXPECT_EQ(Code("activity/login", {{"name", made[0]}, {"avatar", ""}, {"id", std::string(32, 'a')}}), 1);
    for (const std::string& asker : {std::string(32, 'a'), std::string(), bob.id})
        EXPECT_EQ(Code("activity/login", {{"name", made[1]}, {"avatar", ""}, {"id", asker}}), 610) << asker;
    EXPECT_EQ(Code("activity/login", {{"name", made[1]}, {"avatar", ""}}), 610);
}

TEST_F(ArenaServer, AWinTakesATicketUnlessForcedAndWritesBothHistories)
{
    const RegisterBody ann = Register("Ann"), bob = Register("Bob");
    const std::string bobAlias = AliasOf(bob, ann);

    const Value won = Win(ann, bobAlias);
    ASSERT_EQ(CodeOf(won), 1);
    ArenaEndBody end;
    ReadContent(end, *won.Find("data"));
    EXPECT_EQ(end.score, rules.arena.winScore);
    EXPECT_EQ(end.arenaPoint, rules.arena.winPoints);
    EXPECT_EQ(end.arenaScore, rules.arena.startScore + rules.arena.winScore);
    EXPECT_EQ(end.arenaTicket, rules.arena.ticketsPerDay - 1);
    EXPECT_EQ(Ranking(bob).player.arenaScore, rules.arena.startScore - rules.arena.lossScore);

    const History attacks = HistoryOf(ann, false), defences = HistoryOf(bob, true);
    ASSERT_EQ(attacks.data.size(), 1u);
    EXPECT_EQ(attacks.total, 1);
    EXPECT_EQ(attacks.data[0].score, rules.arena.winScore);
    EXPECT_EQ(attacks.data[0].enemy.id, bobAlias);
    EXPECT_EQ(attacks.data[0].enemy.name, "Bob");
    ASSERT_EQ(defences.data.size(), 1u);
    EXPECT_EQ(defences.data[0].score, -rules.arena.lossScore);
    EXPECT_TRUE(IsAlias(defences.data[0].enemy.id));
    EXPECT_THAT(HistoryOf(ann, true).data, testing::IsEmpty());

    // Forced battles were paid with tickets of the game's own; a lost battle costs nothing.
    EXPECT_EQ(
        Data<ArenaEndBody>(
            "arena/battleHistory/battleEnd",
            {{"arenaId", ann.arenaId}, {"enemyId", bobAlias}, {"id", ann.id}, {"result", false}, {"force", false}})
            .arenaTicket,
        rules.arena.ticketsPerDay - 1);
    ASSERT_EQ(CodeOf(Win(ann, bobAlias, true)), 1);
    for (int ticket = 1; ticket < rules.arena.ticketsPerDay; ++ticket)
        ASSERT_EQ(CodeOf(Win(ann, bobAlias)), 1);
    const int score = Ranking(ann).player.arenaScore;
    EXPECT_EQ(CodeOf(Win(ann, bobAlias)), 607);
    EXPECT_EQ(Ranking(ann).player.arenaScore, score);
    EXPECT_EQ(HistoryOf(ann, false).total, rules.arena.ticketsPerDay + 1);

    // Adverts add a few tickets a day, and the day's turn refills them.
    // The game asks for them with a GET.
    for (int advert = 0; advert < rules.arena.advertTickets; ++advert) {
        const auto answer = Client().Get("/api/arena/user/ticketAdd?id=" + ann.id);
        ASSERT_TRUE(answer);
        EXPECT_EQ(CodeOf(Value::ParseJson(answer->body)), 1);
    }
    EXPECT_EQ(Code("arena/user/ticketAdd", {{"id", ann.id}}), 607);
    EXPECT_EQ(Data<RegisterBody>("arena/user/register", {{"id", ann.id}, {"name", ""}}).arenaTicket,
              rules.arena.advertTickets);
    now += day;
    const auto tomorrow = Data<RegisterBody>("arena/user/register", {{"id", ann.id}, {"name", ""}});
    EXPECT_EQ(tomorrow.arenaTicket, rules.arena.ticketsPerDay);
    EXPECT_EQ(tomorrow.count, 0);

    // Only opponents of one's own arena, and not oneself.
    EXPECT_EQ(CodeOf(Win(ann, AliasOf(ann, bob))), 608);
    EXPECT_EQ(CodeOf(Win(ann, ann.id)), 608);
    EXPECT_EQ(CodeOf(Win(ann, std::string(16, '0'))), 608);

    // Battles older than the history's days are forgotten.
    now += (rules.arena.historyDays + 1) * day;
    ASSERT_EQ(CodeOf(Win(ann, bobAlias, true)), 1);
    EXPECT_EQ(HistoryOf(ann, false).total, 1);
    EXPECT_EQ(HistoryOf(bob, true).data.size(), 1u);
}

TEST_F(ArenaServer, ASeasonsEndLeavesOneRewardThatIsPaidOnce)
{
    const RegisterBody ann = Register("Ann"), bob = Register("Bob");
    // The robots' scores are drawn at random: Ann wins until her rank earns a reward.
    int rank = 0;
    for (int win = 0; win < 40 && rules.RankReward(rank) == 0; ++win) {
        ASSERT_EQ(CodeOf(Win(ann, AliasOf(bob, ann), true)), 1);
        rank = Ranking(ann).player.arenaRank;
    }
    const int points = Points(ann);
    ASSERT_GT(rules.RankReward(rank), 0);
    EXPECT_FALSE(Data<RewardData>("arena/user/checkReward", {{"id", ann.id}}).arenaReward);
    EXPECT_EQ(Data<PointData>("arena/user/confrimReward", {{"id", ann.id}}).totalPoint, points);

    now += rules.arena.seasonDays * day;
    const RewardData pending = Data<RewardData>("arena/user/checkReward", {{"id", ann.id}});
    ASSERT_TRUE(pending.arenaReward);
    EXPECT_EQ(pending.arenaReward->rank, rank);
    EXPECT_EQ(pending.arenaReward->reward.num, rules.RankReward(rank));
    EXPECT_EQ(pending.arenaReward->reward.type, "gold");
    EXPECT_EQ(Ranking(ann).player.arenaScore, rules.arena.startScore);

    const int paid = points + rules.RankReward(rank);
    EXPECT_EQ(Data<PointData>("arena/user/confrimReward", {{"id", ann.id}}).totalPoint, paid);
    EXPECT_EQ(Data<PointData>("arena/user/confrimReward", {{"id", ann.id}}).totalPoint, paid);
    EXPECT_EQ(Points(ann), paid);
    EXPECT_FALSE(Data<RewardData>("arena/user/checkReward", {{"id", ann.id}}).arenaReward);
}

TEST_F(ArenaServer, ASeededServerDrawsTheSameRobotsAndSeasonScoresInEveryRun)
{
    // The robots' names, formations and scores as a new player first sees them, and after the season's turn.
    const auto play = [&] {
        server.reset();
        for (const char* file : {"server.db", "server.db-wal", "server.db-shm"})
            std::filesystem::remove(folder.Path() / file);
        now = friday;
        Open();
        const RegisterBody ann = Register("Ann");
        std::vector<std::tuple<std::string, int, std::string>> seen;
        const auto look = [&] {
            for (const Rank& row : Ranking(ann).rankList)
                if (row.id != ann.id)
                    seen.emplace_back(row.name, row.arenaScore, row.detail);
        };
        look();
        now += rules.arena.seasonDays * day;
        look();
        return seen;
    };
    seed = 7;
    const auto first = play(), second = play();
    ASSERT_EQ(first.size(), size_t(2 * rules.arena.robots));
    EXPECT_EQ(first, second);
    // The new season's scores are drawn afresh around the start.
    const auto newSeason = std::span(first).subspan(size_t(rules.arena.robots));
    EXPECT_TRUE(std::ranges::any_of(newSeason,
                                    [&](const auto& robot) { return std::get<1>(robot) != rules.arena.startScore; }));
    for (const auto& [name, score, detail] : newSeason)
        EXPECT_LE(std::abs(score - rules.arena.startScore), rules.arena.robotScoreSpread) << name;

    seed = 8;
    EXPECT_NE(play(), first);
}

TEST_F(ArenaServer, ConcurrentSpendsNeverOverdraw)
{
    const RegisterBody ann = Register("Ann"), bob = Register("Bob");
    const std::string bobAlias = AliasOf(bob, ann);
    constexpr int wins = 4;
    for (int win = 0; win < wins; ++win)
        ASSERT_EQ(CodeOf(Win(ann, bobAlias, true)), 1);
    const int points = Points(ann);
    ASSERT_EQ(points, wins * rules.arena.winPoints);

    // Many threads spend the points at once, and then the tickets.
    const auto together = [this](const std::string& path, const std::string& body) {
        std::atomic<int> successes = 0;
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 16; ++thread)
            threads.emplace_back([&] {
                httplib::Client client = Client();
                for (int attempt = 0; attempt < 8; ++attempt)
                    if (const auto answer = client.Post(path, body, "application/json");
                        answer && CodeOf(Value::ParseJson(answer->body)) == 1)
                        ++successes;
            });
        threads.clear();
        return successes.load();
    };
    const int paid = together("/api/arena/user/cost", ToJson(JsonMap{{"id", ann.id}, {"point", 1}}));
    const int battles = together(
        "/api/arena/battleHistory/battleEnd",
        ToJson(JsonMap{
            {"arenaId", ann.arenaId}, {"enemyId", bobAlias}, {"id", ann.id}, {"result", true}, {"force", false}}));
    EXPECT_EQ(paid, points);
    EXPECT_EQ(battles, rules.arena.ticketsPerDay);
    EXPECT_EQ(Points(ann), rules.arena.ticketsPerDay * rules.arena.winPoints);
    EXPECT_EQ(Code("arena/user/cost", {{"id", ann.id}, {"point", Points(ann) + 1}}), 616);
}

// A purchase asked for again with the key of its claim is answered as the first time and spends nothing more; the key
// is the asker's, and a refusal keeps nothing, so the same key may spend once the points are there.
TEST_F(ArenaServer, APurchaseAskedAgainSpendsOnce)
{
    const RegisterBody ann = Register("Ann"), bob = Register("Bob");
    const std::string bobAlias = AliasOf(bob, ann), annAlias = AliasOf(ann, bob);
    for (int win = 0; win < 3; ++win) {
        ASSERT_EQ(CodeOf(Win(ann, bobAlias, true)), 1);
        ASSERT_EQ(CodeOf(Win(bob, annAlias, true)), 1);
    }
    const int start = Points(ann);
    ASSERT_EQ(start, 3 * rules.arena.winPoints);
    const std::string key(32, 'e'), other(32, 'f');
    // The whole answer, as the game would read it.
    const auto buy = [this](const RegisterBody& player, int point, const std::string& key) {
        return Text("arena/user/cost", {{"id", player.id}, {"point", point}, {"key", key}});
    };
    const auto codeOf = [](const std::string& body) { return CodeOf(Value::ParseJson(body)); };

    const std::string first = AnsweredAlikeWhenRepeated([&] { return buy(ann, 7, key); });
    ASSERT_EQ(codeOf(first), 1);
    EXPECT_EQ(Points(ann), start - 7);
    // Bob's request with Ann's key spends his own points, and gets none of her answer.
    const std::string bobs = buy(bob, 2, key);
    EXPECT_EQ(codeOf(bobs), 1);
    EXPECT_EQ(Value::ParseJson(bobs).Find("data")->Find("totalPoint")->text, std::to_string(start - 2));
    EXPECT_EQ(Points(ann), start - 7);

    // Too few points: refused, and nothing kept.
    EXPECT_EQ(codeOf(buy(ann, start, other)), 616);
    ASSERT_EQ(CodeOf(Win(ann, bobAlias, true)), 1);
    EXPECT_EQ(codeOf(buy(ann, start, other)), 1);
    EXPECT_EQ(Points(ann), rules.arena.winPoints - 7);
    // Without a key, as before: each request spends.
    EXPECT_EQ(Code("arena/user/cost", {{"id", ann.id}, {"point", 1}}), 1);
    EXPECT_EQ(Code("arena/user/cost", {{"id", ann.id}, {"point", 1}}), 1);
    EXPECT_EQ(Points(ann), rules.arena.winPoints - 9);
}

// A win reported again with the key of its claim is answered as the first time and counts once: one ticket, one score
// and points, one loss of the defender and one history row. A refusal keeps nothing, and another key is another win.
TEST_F(ArenaServer, AWinReportedAgainCountsOnce)
{
    const RegisterBody ann = Register("Ann"), bob = Register("Bob");
    const std::string bobAlias = AliasOf(bob, ann);
    const std::string key(32, 'e'), other(32, 'f');
    // The whole answer, as the game would read it.
    const auto win = [&](bool force, const std::string& claim, const std::string& arenaId) {
        return Text("arena/battleHistory/battleEnd", {{"arenaId", arenaId},
                                                      {"enemyId", bobAlias},
                                                      {"id", ann.id},
                                                      {"result", true},
                                                      {"force", force},
                                                      {"key", claim}});
    };
    const auto codeOf = [](const std::string& body) { return CodeOf(Value::ParseJson(body)); };
    const auto scoreOf = [this](const RegisterBody& player) { return Ranking(player).player.arenaScore; };
    const int annScore = scoreOf(ann), bobScore = scoreOf(bob);

    struct Repeat {
        const char* name;
        bool force;
        // The arena named by the repeat; the first answer stands whatever it says.
        std::string arenaId;
    };
    const std::string first = win(false, key, ann.arenaId);
    ASSERT_EQ(codeOf(first), 1);
    for (const Repeat& repeat : {Repeat{"same", false, ann.arenaId}, Repeat{"forced", true, ann.arenaId},
                                 Repeat{"another arena", false, "arena:0"}}) {
        SCOPED_TRACE(repeat.name);
        EXPECT_EQ(win(repeat.force, key, repeat.arenaId), first);
    }
    const RegisterBody after = Data<RegisterBody>("arena/user/register", {{"id", ann.id}, {"name", ""}});
    EXPECT_EQ(after.arenaTicket, rules.arena.ticketsPerDay - 1);
    EXPECT_EQ(scoreOf(ann), annScore + rules.arena.winScore);
    EXPECT_EQ(scoreOf(bob), bobScore - rules.arena.lossScore);
    EXPECT_EQ(Points(ann), rules.arena.winPoints);
    EXPECT_EQ(HistoryOf(ann, false).total, 1);
    EXPECT_EQ(HistoryOf(bob, true).total, 1);

    // Refused for the arena: nothing kept, so the same key counts once it names the right one.
    EXPECT_EQ(codeOf(win(true, other, "arena:0")), 605);
    EXPECT_EQ(codeOf(win(true, other, ann.arenaId)), 1);
    EXPECT_EQ(codeOf(win(true, other, ann.arenaId)), 1);
    EXPECT_EQ(scoreOf(ann), annScore + 2 * rules.arena.winScore);
    EXPECT_EQ(HistoryOf(ann, false).total, 2);
    // Without a key, as before: each report counts.
    ASSERT_EQ(CodeOf(Win(ann, bobAlias, true)), 1);
    ASSERT_EQ(CodeOf(Win(ann, bobAlias, true)), 1);
    EXPECT_EQ(scoreOf(ann), annScore + 4 * rules.arena.winScore);
    EXPECT_EQ(Points(ann), 4 * rules.arena.winPoints);
}

// An advert's ticket asked for again with the key of its claim, as the game does with a GET, is given once; a refusal
// at the day's limit keeps nothing, so the same key gets its ticket the next day.
TEST_F(ArenaServer, AnAdvertsTicketAskedAgainIsGivenOnce)
{
    const RegisterBody ann = Register("Ann");
    const auto ask = [&](const std::string& key) {
        const auto answer = Client().Get("/api/arena/user/ticketAdd?id=" + ann.id + "&key=" + key);
        return answer ? answer->body : std::string();
    };
    const auto tickets = [&] { return Data<RegisterBody>("arena/user/register", {{"id", ann.id}, {"name", ""}}); };
    const std::string first = AnsweredAlikeWhenRepeated([&] { return ask(std::string(32, 'a')); });
    ASSERT_EQ(CodeOf(Value::ParseJson(first)), 1);
    EXPECT_EQ(tickets().arenaTicket, rules.arena.ticketsPerDay + 1);
    EXPECT_EQ(tickets().count, 1);

    for (int advert = 1; advert < rules.arena.advertTickets; ++advert)
        ASSERT_EQ(CodeOf(Value::ParseJson(ask(std::string(31, 'b') + char('0' + advert)))), 1);
    const std::string late(32, 'c');
    EXPECT_EQ(CodeOf(Value::ParseJson(ask(late))), 607);
    now += day;
    EXPECT_EQ(CodeOf(Value::ParseJson(ask(late))), 1);
    EXPECT_EQ(CodeOf(Value::ParseJson(ask(late))), 1);
    EXPECT_EQ(tickets().arenaTicket, rules.arena.ticketsPerDay + 1);
    EXPECT_EQ(tickets().count, 1);
}

TEST_F(ArenaServer, AnUploadKeepsTheFormationAndIgnoresTheName)
{
    const RegisterBody ann = Register("Ann"), bob = Register("Bob");
    const std::string formation =
        R"({"hostScene":"Scene_grass_1","epoch":1,"soldierDatas":[{"soliderID":"A1","soliderPos":"1.5,0,-2.25",)"
        R"("soliderAtk":10.0,"soliderHp":100.0,"soldierLevel":3,"soldierAtkSpd":1.0}],"totalLevel":3,)"
        R"("totalHp":100.0,"totalAtk":10.0})";
    EXPECT_EQ(
        Data<std::string>("arena/user/battleUpload",
                          {{"arenaPower", 0}, {"name", "<b>BattleManager</b>"}, {"detail", formation}, {"id", ann.id}}),
        "");
    for (const Rank& row : Ranking(bob).rankList)
        if (row.name == "Ann")
            EXPECT_EQ(row.detail, formation);
    EXPECT_EQ(Ranking(ann).player.name, "Ann");
}

TEST_F(ArenaServer, RobotToolsAnswerOnlyWhenASettingEnablesThem)
{
    const RegisterBody ann = Register("Ann");
    const std::string formation = Ranking(ann).rankList.back().detail;
    const JsonMap robot{{"arenaPower", 0}, {"name", "Tinker"}, {"score", 5000}, {"detail", formation}};
    EXPECT_EQ(Code("arena/robot/addRobot", robot), 404);
    EXPECT_EQ(Code("arena/robot/getAllRobot", {}), 404);

    robotTools = true;
    Open();
    EXPECT_EQ(Code("arena/robot/addRobot", robot), 1);
    EXPECT_EQ(Ranking(ann).rankList.front().name, ServerNames::Robot("Tinker"));
    const auto robots = Data<std::vector<RobotData>>("arena/robot/getAllRobot", {});
    ASSERT_FALSE(robots.empty());
    EXPECT_EQ(robots.front().name, ServerNames::Robot("Tinker"));
    EXPECT_EQ(robots.front().arenaRank, 1);
    EXPECT_EQ(Code("arena/robot/removeRobot", {{"robotId", robots.front().id}}), 1);
    EXPECT_NE(Ranking(ann).rankList.front().name, "Tinker");
    EXPECT_TRUE(Data<std::vector<RobotData>>("arena/robot/getAllRobot", {}).front().isDeleted);
    EXPECT_EQ(Code("arena/robot/removeRobot", {{"robotId", robots.front().id}}), 605);
}

} // namespace
