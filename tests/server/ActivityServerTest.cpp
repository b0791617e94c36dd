#include "protocol/ActivityRecords.h"
#include "protocol/RedeemData.h"
#include "protocol/ServerNames.h"
#include "server/ServerTest.h"

namespace {

class ActivityServer : public ServerTest {
protected:
    void SetUp() override { Open(); }

    Activity Boss()
    {
        const auto activities = Data<std::vector<Activity>>("activity/aliveActivity", {{"id", ""}});
        EXPECT_EQ(activities.size(), 1u);
        return activities.empty() ? Activity{} : activities.front();
    }
    std::string Login(const std::string& name)
    {
        return Data<ActivityUserData>("activity/login", {{"name", name}, {"avatar", ""}}).id;
    }
    Value Submit(const std::string& player, double score)
    {
        return Call("activity/submitActivity",
                    ToJson(JsonMap{{"activityId", rules.boss.id}, {"score", score}, {"userId", player}}));
    }
    AcTicketInfo Info(const std::string& player)
    {
        return Data<AcTicketInfo>("activity/getActivityInfo", {{"userId", player}, {"activityId", rules.boss.id}});
    }
};

TEST_F(ActivityServer, TheBossOpensWeeklyAndPaysOutForAtMostADay)
{
    // Friday noon: it opens on Saturday at the turn of the day.
    const int64_t opens = friday + 17 * hour, ends = opens + rules.boss.challengeDays * day,
                  closes = ends + rules.boss.rewardHours * hour;
    Activity boss = Boss();
    EXPECT_EQ(boss.id, rules.boss.id);
    EXPECT_FALSE(boss.opening);
    EXPECT_EQ(boss.openExpireTime, opens - now);
    EXPECT_EQ(boss.expireTime, ends - now);
    EXPECT_EQ(boss.rewardExpireTime, closes - now);
    const std::string kim = Login("Kim"), lee = Login("Lee");
    EXPECT_TRUE(IsId(kim));
    EXPECT_EQ(CodeOf(Submit(kim, 100)), 622);

    now = opens + hour;
    boss = Boss();
    EXPECT_TRUE(boss.opening);
    EXPECT_EQ(boss.openExpireTime, 0);
    EXPECT_EQ(boss.expireTime, ends - now);
    EXPECT_EQ(Info(kim).avliableCount, rules.boss.ticketsPerDay);

    const Value submitted = Submit(kim, 1500.5);
    ASSERT_EQ(CodeOf(submitted), 1);
    AcTicketInfo info;
    ReadContent(info, *submitted.Find("data"));
    EXPECT_EQ(info.avliableCount, rules.boss.ticketsPerDay - 1);
    EXPECT_EQ(info.score, 1500.5);
    EXPECT_EQ(info.rank, 1);
    ASSERT_EQ(CodeOf(Submit(lee, 3000)), 1);
    ASSERT_EQ(CodeOf(Submit(kim, 500)), 1);
    EXPECT_EQ(Info(kim).score, 2000.5);
    EXPECT_EQ(Info(kim).rank, 2);

    const auto ranking =
        Data<std::vector<AcRankInfo>>("activity/loadActivityRank", {{"activityId", "1"}, {"count", 100}});
    ASSERT_EQ(ranking.size(), 2u);
    EXPECT_EQ(ranking[0].name, "Lee");
    EXPECT_EQ(ranking[0].rank, 1);
    EXPECT_EQ(ranking[1].score, 2000.5);
    EXPECT_NE(ranking[1].id, kim);
    EXPECT_FALSE(IsId(ranking[1].id));

    // Tickets: the day's, then those of adverts, then none.
    while (Info(kim).avliableCount > 0)
        ASSERT_EQ(CodeOf(Submit(kim, 1)), 1);
    EXPECT_EQ(CodeOf(Submit(kim, 1)), 607);
    const JsonMap advert{{"activityId", rules.boss.id}, {"force", false}, {"userId", kim}};
    for (int ticket = 0; ticket < rules.boss.advertTickets; ++ticket)
        EXPECT_EQ(Code("activity/getActivityTicket", advert), 1);
    EXPECT_EQ(Code("activity/getActivityTicket", advert), 607);
    EXPECT_EQ(Info(kim).freeCount, rules.boss.advertTickets);
    EXPECT_EQ(Info(kim).avliableCount, rules.boss.advertTickets);
    now += day;
    EXPECT_EQ(Info(kim).avliableCount, rules.boss.ticketsPerDay);
    EXPECT_EQ(Info(kim).freeCount, 0);

    // The reward period: still open, no challenges, the ranking stays.
    now = ends + hour;
    boss = Boss();
    EXPECT_TRUE(boss.opening);
    EXPECT_EQ(boss.expireTime, 0);
    EXPECT_GT(boss.rewardExpireTime, 0);
    EXPECT_LE(boss.rewardExpireTime, day);
    EXPECT_EQ(CodeOf(Submit(lee, 1)), 622);
    EXPECT_EQ(Code("activity/loadActivityRank", {{"activityId", "1"}, {"count", 1}}), 1);

    // Closed: next week's times.
    now = closes;
    boss = Boss();
    EXPECT_FALSE(boss.opening);
    EXPECT_EQ(boss.openExpireTime, opens + 7 * day - now);
    EXPECT_EQ(Info(kim).score, 0);
}

// An advert's ticket asked for again with the key of its claim is given once, and its first answer stands after the
// challenges too; a refusal at the limit keeps nothing.
TEST_F(ActivityServer, AnAdvertsTicketAskedAgainIsGivenOnce)
{
    now = friday + 18 * hour;
    const std::string kim = Login("Kim");
    const auto ask = [this, &kim](const std::string& key) {
        return Text("activity/getActivityTicket",
                    {{"activityId", rules.boss.id}, {"force", false}, {"userId", kim}, {"key", key}});
    };
    const std::string key(32, 'a');
    const std::string first = AnsweredAlikeWhenRepeated([&] { return ask(key); });
    ASSERT_EQ(CodeOf(Value::ParseJson(first)), 1);
    EXPECT_EQ(Info(kim).freeCount, 1);
    EXPECT_EQ(Info(kim).avliableCount, rules.boss.ticketsPerDay + 1);

    for (int advert = 1; advert < rules.boss.advertTickets; ++advert)
        ASSERT_EQ(CodeOf(Value::ParseJson(ask(std::string(31, 'b') + char('0' + advert)))), 1);
    EXPECT_EQ(CodeOf(Value::ParseJson(ask(std::string(32, 'c')))), 607);
    EXPECT_EQ(Info(kim).freeCount, rules.boss.advertTickets);

    now = friday + 17 * hour + rules.boss.challengeDays * day + hour;
    EXPECT_EQ(ask(key), first);
}

// A report sent again with the key of its claim is answered as the first time: one ticket taken and its score added
// once, also once the challenges are over. The key is the sender's, and a refused report keeps nothing.
TEST_F(ActivityServer, ABossReportSentAgainTakesOneTicketAndAddsItsScoreOnce)
{
    now = friday + 18 * hour;
    const std::string kim = Login("Kim"), lee = Login("Lee");
    const std::string key(32, 'c'), other(32, 'd');
    const auto report = [this](const std::string& player, double score, const std::string& key) {
        return Text("activity/submitActivity",
                    {{"activityId", rules.boss.id}, {"score", score}, {"userId", player}, {"key", key}});
    };
    const auto codeOf = [](const std::string& body) { return CodeOf(Value::ParseJson(body)); };

    const std::string first = AnsweredAlikeWhenRepeated([&] { return report(kim, 1500.5, key); });
    ASSERT_EQ(codeOf(first), 1);
    EXPECT_EQ(Info(kim).avliableCount, rules.boss.ticketsPerDay - 1);
    EXPECT_EQ(Info(kim).score, 1500.5);
    // Lee's report with Kim's key is a report of his own.
    EXPECT_EQ(codeOf(report(lee, 10, key)), 1);
    EXPECT_EQ(Info(lee).score, 10);
    EXPECT_EQ(Info(kim).score, 1500.5);

    // Refused without a ticket, and nothing kept: the same key counts once a ticket is there.
    while (Info(kim).avliableCount > 0)
        ASSERT_EQ(CodeOf(Submit(kim, 1)), 1);
    const double before = Info(kim).score;
    EXPECT_EQ(codeOf(report(kim, 7, other)), 607);
    ASSERT_EQ(Code("activity/getActivityTicket", {{"activityId", rules.boss.id}, {"force", false}, {"userId", kim}}),
              1);
    EXPECT_EQ(codeOf(report(kim, 7, other)), 1);
    EXPECT_EQ(codeOf(report(kim, 7, other)), 1);
    EXPECT_EQ(Info(kim).score, before + 7);
    EXPECT_EQ(Info(kim).avliableCount, 0);

    // After the challenges a report that was taken is still answered, and a new one is refused.
    now = friday + 17 * hour + rules.boss.challengeDays * day + hour;
    EXPECT_EQ(report(kim, 1500.5, key), first);
    EXPECT_EQ(codeOf(report(kim, 1500.5, std::string(32, 'e'))), 622);
    EXPECT_EQ(Info(kim).score, before + 7);
}

TEST_F(ActivityServer, APlayerWhomTheBossDoesNotKnowIsRankedUnderAMadeName)
{
    now = friday + 18 * hour;
    ASSERT_TRUE(Boss().opening);
    const std::string lost(32, 'c');
    ASSERT_EQ(CodeOf(Submit(lost, 10)), 1);
    const auto ranking =
        Data<std::vector<AcRankInfo>>("activity/loadActivityRank", {{"activityId", rules.boss.id}, {"count", 100}});
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_TRUE(ServerNames::IsRabbit(ranking[0].name)) << ranking[0].name;
}

TEST_F(ActivityServer, ARedeemCodePaysOnceWithinItsWindow)
{
    const std::vector<BoxItem> tools = {{.key = "diamonds", .count = 50},
                                        {.name = "Hare", .key = "giant_4", .count = 1}};
    for (const auto& [code, from, to] : {std::tuple{"GOLD", now - 10, now + 100},
                                         std::tuple{"SOON", now + 10, now + 99}, std::tuple{"OLD", now - 99, now - 10}})
        server->Service().AddRedeemCode(
            {.code = code, .packageId = 7, .packageName = "Gift", .tools = tools, .startedAt = from, .expiredAt = to});

    const auto gold = Data<RedeemData>("redeem/use", {{"code", "GOLD"}});
    EXPECT_EQ(gold.error_code, 0);
    EXPECT_EQ(gold.code, "GOLD");
    EXPECT_EQ(gold.redemption_package_name, "Gift");
    ASSERT_EQ(gold.tools.size(), 2u);
    EXPECT_EQ(gold.tools[1].key, "giant_4");
    EXPECT_EQ(gold.timestamp, now);
    const struct {
        const char* code;
        RedeemError error;
    } refusals[] = {{"GOLD", RedeemError::Used},
                    {"SOON", RedeemError::NotStarted},
                    {"OLD", RedeemError::Expired},
                    {"gold", RedeemError::Unknown}};
    for (const auto& [code, error] : refusals) {
        const auto refused = Data<RedeemData>("redeem/use", {{"code", code}});
        EXPECT_EQ(refused.error_code, int(error)) << code;
        EXPECT_TRUE(refused.tools.empty()) << code;
    }
}

// The codes' times are 64-bit: one that runs past 2038 pays now, and one that starts then does not yet.
TEST_F(ActivityServer, ARedeemCodesWindowMayLiePast2038)
{
    constexpr int64_t in2039 = 2200000000;
    const std::vector<BoxItem> tools = {{.key = "diamonds", .count = 5}};
    const struct {
        const char* code;
        int64_t from, to;
        RedeemError error;
    } cases[] = {{"LONG", now - 10, in2039, RedeemError::None},
                 {"LATER", in2039, in2039 + 100, RedeemError::NotStarted},
                 {"PAST", now - 100, now - 10, RedeemError::Expired}};
    for (const auto& [code, from, to, error] : cases) {
        SCOPED_TRACE(code);
        server->Service().AddRedeemCode({.code = code, .tools = tools, .startedAt = from, .expiredAt = to});
        const auto answer = Data<RedeemData>("redeem/use", {{"code", code}});
        EXPECT_EQ(answer.error_code, int(error));
        EXPECT_EQ(answer.started_at, from);
        EXPECT_EQ(answer.expired_at, to);
        EXPECT_EQ(answer.tools.size(), error == RedeemError::None ? 1u : 0u);
    }
    // And so is the time of the answer.
    now = in2039 + 1;
    EXPECT_EQ(Data<RedeemData>("redeem/use", {{"code", "LATER"}}).timestamp, in2039 + 1);
}

// A game that asks again for a code, with the key of its claim, gets the first answer, and the code is spent once; the
// key fetches nothing for another game.
TEST_F(ActivityServer, ARedeemClaimAskedAgainIsAnsweredAsTheFirstTime)
{
    server->Service().AddRedeemCode({.code = "GOLD",
                                     .packageName = "Gift",
                                     .tools = {{.key = "diamonds", .count = 50}},
                                     .startedAt = now - 10,
                                     .expiredAt = now + 100});
    const std::string me(32, 'a'), other(32, 'b'), key(32, 'c'), secondKey(32, 'd');
    const auto ask = [this](const std::string& asker, const std::string& key) {
        return Data<RedeemData>("redeem/use", {{"code", "GOLD"}, {"id", asker}, {"key", key}});
    };
    const RedeemData first = ask(me, key);
    ASSERT_EQ(first.error_code, 0);
    now += 30;
    for (int repeat = 0; repeat < 2; ++repeat) {
        const RedeemData again = ask(me, key);
        EXPECT_EQ(again.error_code, 0);
        EXPECT_EQ(again.redemption_package_name, "Gift");
        ASSERT_EQ(again.tools.size(), 1u);
        EXPECT_EQ(again.tools[0].count, 50);
        EXPECT_EQ(again.timestamp, first.timestamp);
    }
    // Spent once: a new claim, another game with the same key and a request without a key all find it used.
    EXPECT_EQ(ask(me, secondKey).error_code, int(RedeemError::Used));
    const RedeemData stranger = ask(other, key);
    EXPECT_EQ(stranger.error_code, int(RedeemError::Used));
    EXPECT_TRUE(stranger.tools.empty());
    EXPECT_EQ(Data<RedeemData>("redeem/use", {{"code", "GOLD"}}).error_code, int(RedeemError::Used));
    // The answers kept survive the end of the server.
    Open();
    EXPECT_EQ(ask(me, key).error_code, 0);
}

} // namespace
