/*
 * Drives the World tab and the boss panel against servers that the tests control, from the
 * countdown through a battle to the reward, and through answers that fail. BossWeek runs a full
 * server whose clock is set through server.now, and the game learns of a new period when it asks
 * again. CannedActivities answers from routes that have to be in place before the game starts. The
 * NoServer tests point the game at a port where nothing listens, and one of them sets the
 * activities itself and calls the entry's tick by hand.
 */
#include "driver/Battles.h"
#include "driver/ClockedServer.h"
#include "driver/Scenario.h"
#include "engine/base/JsonMap.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleManager.h"
#include "game/core/EnumExtension.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ActivityData.h"
#include "game/data/ArenaData.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"
#include "game/online/panels/Item_World.h"
#include "game/online/panels/UI_Boss.h"
#include "game/online/panels/UI_World.h"
#include "game/ui/UIMgr.h"
#include "protocol/ActivityRecords.h"
#include "protocol/ArenaRecords.h"
#include "protocol/ResponseBody.h"
#include "protocol/ServerNames.h"
#include "server/Request.h"
#include "support/LoopbackServer.h"
#include "support/UnreadableAnswers.h"

#include <future>

namespace {

// The friday that the next times count from is noon, as 17 hours later is Saturday 5:00.
constexpr int64_t hour = ClockedServer::hour, day = ClockedServer::day;
// Saturday 5:00 UTC, the week's opening of the boss, and the end of its challenges two days later.
constexpr int64_t opens = ClockedServer::friday + 17 * hour, ends = opens + 2 * day;

void ReachBossLevel()
{
    // Level 7 lies past the sixth, which the entry's strip names as the one to clear. The test of
    // locked entries uses 5 instead.
    WarData::Get().curWarLevel = 7;
}

// Shows the World tab afresh, which asks for the activities again.
void ShowWorldTab(Driver& game)
{
    // Going through another tab first makes the tap on World a real change of tab, even when World
    // was already showing.
    game.Tap("Bar_Develop");
    game.Tap("Bar_World");
    game.Wait(1.5);
}

class BossWeek : public Scenario {
protected:
    // The members are built before this body runs, so the server already has its address. The
    // option must be set before a test starts the game.
    BossWeek() { options.server = server.Url(); }

    // Looks the panel up at each call, so UI_Boss must exist when this is used.
    AcTicketInfo& Ticket() { return *UIMgr::Find<UI_Boss>()->getCurTicketInfo(); }

    // Declared before the server, which works in this folder: members are destroyed in reverse
    // order, so the folder outlasts it.
    TempFolder serverFolder;
    ClockedServer server{serverFolder.Path(), ClockedServer::ShippedRules()};
};

TEST_F(BossWeek, RunsFromTheCountdownThroughABattleToTheRewardBoxWhichPaysOnce)
{
    // The tab counts down by itself, and opens the entry when the time comes.
    server.now = opens - 5;
    Driver& game = Start(ReachBossLevel);
    game.Tap("Bar_World");
    game.Wait(1.5);
    EXPECT_TRUE(Shows("Boss/Mask"));
    EXPECT_EQ(TextOf("Boss/bottom"), Word("每周六早上5点开放"));
    // A covered entry still takes the tap, but answers with a popup and leaves the panel closed.
    game.Tap("Boss");
    EXPECT_EQ(TextOf("UI_Popups"), Word("活动未开放"));
    EXPECT_FALSE(Shows("UI_Boss"));
    // The opening was 5 seconds ahead, and 1.5 + 4 = 5.5 have now been waited, so the tab must
    // have uncovered the entry without another look at server.now.
    game.Wait(4);
    EXPECT_FALSE(Shows("Boss/Mask"));
    EXPECT_TRUE(Shows("Boss/RedPoint"));

    // Open: without a name for either mode the player is asked for one.
    server.now = opens + hour;
    game.Tap("Boss");
    game.WaitFor("UI_Name/tvName");
    game.Tap("UI_Name/tvName");
    game.Type("Thumper");
    game.Tap("UI_Name/btnConfirm");
    game.WaitUntil([] { return TextOf("tvTicket") == "3"; });
    EXPECT_FALSE(Shows("UI_Name"));
    EXPECT_EQ(PlayerData::Get().userName, "Thumper");
    EXPECT_EQ(TextOf("tvCountDownDesc"), Word("距离奖励结算还有"));
    EXPECT_EQ(TextOf("tvCountDown"), "2d 0h");
    EXPECT_FALSE(IsPressable("btnCollect"));

    // An advert gives a ticket, which the server counts.
    game.Tap("btnTicketAdd");
    EXPECT_EQ(TextOf("adCountText"), "2/2");
    game.Tap("BtnAD");
    game.WatchAdvert();
    // The count goes from 3 to 4 here, and the battle below takes it back to 3.
    game.WaitUntil([] { return TextOf("tvTicket") == "4"; });
    EXPECT_FALSE(Shows("UI_ArenaTicket"));
    EXPECT_EQ(Ticket().freeCount, 1);

    // The skills' details, and the steps of the score.
    game.Tap("Skill1");
    EXPECT_EQ(TextOf("SkillName"), Word("Boss.Summon1"));
    game.Tap("Skill2");
    EXPECT_EQ(TextOf("SkillName"), Word("Boss.Dash"));
    // A tap on another skill changes the detail, while a second tap on the same skill closes it.
    game.Tap("Skill2");
    EXPECT_FALSE(Shows("skillDetailPop"));
    // The skills at the ends keep their detail on the screen, its tail over them.
    for (const char* skill : {"Skill1", "Skill4"}) {
        game.Tap(skill);
        const Rect detail = Canvas::ScreenRect(*FindAll("skillDetailPop").at(0));
        EXPECT_GE(detail.min.x, Canvas::Viewport().min.x) << skill;
        EXPECT_LE(detail.max.x, Canvas::Viewport().max.x) << skill;
        // The box may be pushed sideways to stay on the screen, but its tail must still point at
        // the middle of the skill, within 1.
        EXPECT_NEAR(Canvas::ScreenRect(*FindAll("skillDetailPop/Tail").at(0)).Center().x,
                    Canvas::ScreenRect(*FindAll(skill).at(0)).Center().x, 1)
            << skill;
        // Closes the detail again, so that the next skill opens its own.
        game.Tap(skill);
    }
    const UI_Boss& boss = *UIMgr::Find<UI_Boss>();
    // The bounds belong to the higher step: 999 is still step 1, while exactly 1000 is step 2.
    for (const auto& [score, step] : std::vector<std::pair<double, int>>{{0, 1}, {999, 1}, {1000, 2}, {3000, 3}})
        EXPECT_EQ(boss.getRankRewardStep(score), step) << score;
    EXPECT_EQ(boss.getTotalRankReward(3), 15);

    // A battle: its score goes to the server, and its prizes and box are paid once the server has it.
    Random::Seed(5);
    // A fixed seed before the battle makes its random draws repeatable. The check for at least 3
    // steps below leans on that.
    game.Tap("btnChallenge");
    AwaitField(game);
    PlaceArmy({{"A1", 12}, {"A2", 12}, {"A1", 12}});
    game.Tap("beginBattle_btn");
    game.WaitFor("btnClamp", 600);
    EXPECT_FALSE(Shows("btnCancel"));
    // Read before the result is left, because the box, the score, the strip and the diamonds are
    // all compared with it later.
    const BattleManager::WolrdBossResult result = BattleManager::Instance().GetWolrdBossResult();
    ASSERT_GE(result.totalSteps, 3) << result.totalDamage << " " << BattleManager::Instance().pcTotalSoldiers.size();
    const int iron = PlayerData::Get().budget;
    // Whether iron is among the prizes is left to the draw, so it is noted now and compared with
    // the budget afterwards. The test holds with or without it.
    const bool drewIron = Shows("IronObject");
    game.Tap("btnClamp");
    AwaitMainScreen(game);
    // Waits for the server's count and not just for the panel, since the prizes and the box are
    // paid after its answer.
    game.WaitUntil([] { return Shows("UI_Boss") && TextOf("tvTicket") == "3"; });
    EXPECT_EQ(PlayerData::Get().budget > iron, drewIron);
    EXPECT_EQ(ActivityData::Get().getActivityRewardBox("1"), result.totalSteps);
    EXPECT_NEAR(Ticket().score, result.totalDamage, 0.01);
    EXPECT_EQ(Ticket().rank, 1);
    EXPECT_EQ(TextOf("tvTotalStep"), Word("击破神兽防护x层", result.totalSteps));

    game.Tap("btnRank");
    game.WaitFor("UI_ActivityRank/tvName");
    EXPECT_EQ(FindAll("UI_ActivityRank/RankRow").size(), 1u);
    EXPECT_EQ(TextOf("UI_ActivityRank/tvName"), "Thumper");
    // The first place shows TopRank instead of a number in tvRank.
    EXPECT_TRUE(Shows("UI_ActivityRank/TopRank"));
    EXPECT_FALSE(Shows("UI_ActivityRank/tvRank"));
    game.Tap("UI_ActivityRank/btnClose");
    // A second showing takes its rows from the pool again, in place of the first's.
    game.Tap("btnRank");
    game.Wait(1);
    EXPECT_EQ(FindAll("UI_ActivityRank/RankRow").size(), 1u);
    game.Tap("UI_ActivityRank/btnClose");

    // The reward period: no more battles, and the box pays once, however fast the taps come.
    server.now = ends + hour;
    // The panel still knows the old period. Leaving it and showing the tab afresh makes the game
    // ask for the activities under the new time.
    game.Tap("btnBack");
    ShowWorldTab(game);
    game.Tap("Boss");
    game.WaitUntil([] { return IsPressable("btnCollect"); });
    game.Wait(0.5);
    EXPECT_FALSE(IsPressable("btnChallenge"));
    EXPECT_TRUE(Shows("tvTips"));
    const int diamonds = PlayerData::Get().diamond;
    game.Tap("btnCollect");
    // Two frames are too few to rely on the server's answer, yet the button must already be shut.
    game.Frames(2);
    EXPECT_FALSE(IsPressable("btnCollect"));
    // Calls the handler directly, past the disabled button, to stand for a second tap that still
    // got through.
    UIMgr::Find<UI_Boss>()->btnCollect->onClick();
    game.Wait(3);
    // The two claims together pay one box, 50 diamonds a step: 3 steps give 150, not 300.
    EXPECT_EQ(PlayerData::Get().diamond, diamonds + 50 * result.totalSteps);
    EXPECT_TRUE(Shows("btnCollect/HasCollect"));
    EXPECT_FALSE(Shows("btnCollect/Reward"));
    EXPECT_TRUE(ActivityData::Get().hasCollectReward("1"));
}

TEST_F(BossWeek, EntriesThatTheWarHasNotOpenedOnlySayWhenTheyOpen)
{
    server.now = opens + hour;
    Driver& game = Start([] { WarData::Get().curWarLevel = 5; });
    game.Tap("Bar_World");
    game.Wait(1.5);
    EXPECT_TRUE(Shows("btnArena/Mask"));
    game.Tap("btnArena");
    EXPECT_EQ(TextOf("UI_Popups"), Word("活动未解锁"));
    EXPECT_FALSE(Shows("UI_Arena"));
    // Gives the first popup time to go. Both entries answer with the same text, so a popup left
    // over from the arena would pass for the boss's.
    game.Wait(2.5);

    // The boss is open by the server's time, so the cover here comes from the war level alone.
    EXPECT_TRUE(Shows("Boss/Mask"));
    EXPECT_FALSE(Shows("Boss/RedPoint"));
    EXPECT_EQ(TextOf("Boss/bottom"), Word("通关第六关开放"));
    game.Tap("Boss");
    EXPECT_EQ(TextOf("UI_Popups"), Word("活动未解锁"));
    EXPECT_FALSE(Shows("UI_Boss"));
}

TEST_F(BossWeek, TheArenasNameComesAlongOnlyWhereTheRuleTakesItAndTheMadeOneFromItsOwner)
{
    server.now = opens + hour;
    // The arena made a name for this player; the other's arena name, chosen before the rule, reads as a robot's.
    RegisterBody made;
    // Asks the service directly, before a game runs. The empty name makes the server choose one,
    // and the next check makes sure that it is of the kind that the rule reserves.
    FromJson(made,
             server.Server().Service().Answer(
                 "arena/user/register",
                 Request::FromJson(ToJson(JsonMap{{"id", std::string(32, 'c')}, {"name", ""}, {"level", 0}})), false));
    ASSERT_TRUE(ServerNames::IsRabbit(made.name));
    // This player holds both the made name and the id that it was made for, so the name is taken
    // over without a question.
    Driver& game = Start([&] {
        ReachBossLevel();
        ArenaData::Get().arenaUserId = made.id;
        ArenaData::Get().arenaUserName = made.name;
    });
    game.Tap("Bar_World");
    game.Wait(1.5);
    game.Tap("Boss");
    game.WaitUntil([] { return TextOf("tvTicket") == "3"; });
    EXPECT_FALSE(Shows("UI_Name"));
    EXPECT_EQ(PlayerData::Get().userName, made.name);

    // The log is read through the driver, so it has to be checked before the driver is reset.
    EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
    driver.reset();
    TempFolder otherDevice;
    options.data = otherDevice.Path();
    // The second game has its own data folder but the same server, which is still running. It
    // brings the name without the id of an owner, so it is refused and the player is asked.
    Driver& other = driver.emplace(options);
    other.Prepare([] {
        ReachBossLevel();
        ArenaData::Get().arenaUserName = "Hazel";
    });
    other.Tap("Bar_World");
    other.Wait(1.5);
    other.Tap("Boss");
    other.WaitUntil([] { return Shows("Tip"); }, 20);
    EXPECT_EQ(TextOf("Tip"), Word(EnumExtension::ToDescription(ErrorCode::NameReserved)));
    other.WaitFor("UI_Name/tvName");
    other.Tap("UI_Name/tvName");
    other.Type("Thumper");
    other.Tap("UI_Name/btnConfirm");
    other.WaitUntil([] { return TextOf("tvTicket") == "3"; });
    EXPECT_EQ(PlayerData::Get().userName, "Thumper");
    // The name chosen for the boss goes to PlayerData and leaves the arena's name as it was.
    EXPECT_EQ(ArenaData::Get().arenaUserName, "Hazel");
}

// A server of canned answers: the activity list with the boss open, and the rest by `answer`.
class CannedActivities : public Scenario {
protected:
    void Serve(std::function<void(const httplib::Request&, httplib::Response&)> answer, bool listToo = true)
    {
        // httplib takes the first route that matches, so the list's own route must be added before
        // the catch-all below. Without it the catch-all answers for the list too.
        if (listToo)
            canned.Post("/api/activity/aliveActivity", [](auto&, httplib::Response& response) {
                ResponseBody<std::vector<Activity>> list(ResponseStatus::success);
                list.data = {{.id = "1", .opening = true, .expireTime = day, .rewardExpireTime = 2 * day}};
                response.body = ToJson(list);
            });
        canned.Post("/api/.*", std::move(answer));
        // The address is known once the loopback server exists, so call this before Start, which
        // reads the options.
        loopback.emplace(canned);
        options.server = loopback->Url("/api/");
    }
    // Serves each of `unreadable` in turn, from `current`.
    void ServeUnreadable(bool listToo)
    {
        Serve([this](auto&, httplib::Response& response) { unreadable[current].answer(response); }, listToo);
    }
    // Runs before the members are destroyed, so an answer that still waits on testOver is released
    // before the loopback server shuts down.
    ~CannedActivities() override { over.set_value(); }

    // The order of these members matters: testOver comes from over, unreadable is built from
    // testOver, and loopback uses canned, so it is declared last and destroyed first.
    std::promise<void> over;
    std::shared_future<void> testOver = over.get_future();
    const std::vector<UnreadableAnswer> unreadable = UnreadableAnswers(testOver);
    // Atomic because the test moves it on while the server's handlers read it.
    std::atomic<size_t> current = 0;
    httplib::Server canned;
    std::optional<LoopbackServer> loopback;
};

TEST_F(CannedActivities, AnAnswerThatCannotBeReadIsToldAndThePanelStaysUsable)
{
    ServeUnreadable(true);
    Driver& game = Start([] {
        // With a name and an id already saved, the panel asks for no name and goes straight to the
        // request that fails.
        ReachBossLevel();
        PlayerData::Get().userName = "Hazel";
        PlayerData::Get().userId = std::string(32, 'a');
    });
    // The loop counts with the fixture's own member, so a step of the loop also changes what the
    // server answers next.
    for (; current < unreadable.size(); ++current) {
        SCOPED_TRACE(unreadable[current].name);
        ShowWorldTab(game);
        game.Tap("Boss");
        game.WaitUntil([] { return Shows("Tip"); }, 20);
        EXPECT_EQ(TextOf("Tip"), Word("网络请求失败"));
        // Lets the message go before the next round, where an old one with the same text would
        // pass for the new.
        game.Wait(3);
        // Without a readable answer the panel has no tickets, so the challenge below must start no
        // battle.
        EXPECT_EQ(TextOf("tvTicket"), "0");
        game.Tap("btnChallenge");
        EXPECT_EQ(BattleManager::Instance().CurBattleMode, BattleMode::NOT_IN_BATTLE);
        game.Tap("btnBack");
        EXPECT_FALSE(Shows("UI_Boss"));
    }
}

TEST_F(CannedActivities, TheWorldTabToldOfAListThatCannotBeReadStaysUsable)
{
    ServeUnreadable(false);
    Driver& game = Start(ReachBossLevel);
    for (; current < unreadable.size(); ++current) {
        SCOPED_TRACE(unreadable[current].name);
        ShowWorldTab(game);
        // While the list is on its way, the tab answers.
        game.Tap("btnMiracle");
        EXPECT_TRUE(Shows("UI_Miracle"));
        game.Tap("UI_Miracle/Back");
        game.WaitUntil([] { return Shows("Tip"); }, 20);
        EXPECT_EQ(TextOf("Tip"), Word("网络请求失败"));
        EXPECT_TRUE(Shows("Boss/Mask"));
        game.Tap("Boss");
        EXPECT_FALSE(Shows("UI_Boss"));
        game.Wait(3);
    }
}

using NoServer = Scenario;

// The entry's rules of a second, on lists that the test sets in place of the server's.
TEST_F(NoServer, EachSecondMovesTheEntryOnlyAtTheEdgesThatItSees)
{
    options.server = "http://127.0.0.1:1/api/";
    Driver& game = Start(ReachBossLevel);
    game.Tap("Bar_World");
    // The message shows that the tab's own request has failed, so no late answer can replace the
    // lists set below.
    game.WaitUntil([] { return Shows("Tip"); });
    UI_World& world = *UIMgr::Find<UI_World>();
    Item_World& item = *FindAll("Boss").at(0)->Get<Item_World>();

    struct Case {
        std::string name;
        // What the list said before the tick; opensAfter is what the tick must leave.
        bool opening;
        // Seconds from now to each end point, as the last tick left them; none for a time that the server gave as 0.
        std::optional<int64_t> open, expire, reward;
        bool collected = false;
        bool opensAfter, covered, redPoint;
        // Seconds to the opening as last shown, which must stay when the tick sees no time to
        // count.
        int64_t openLeft = 0;
    };
    // An edge is met at exactly 0 seconds. With open at 0 the entry opens, but at -1 it stays shut
    // and keeps its old count of 1. With reward at 0 it shuts, while at an hour it stays open with
    // its red point, unless the box is collected.
    const std::vector<Case> cases{
        {"opens on this tick", false, 0, 2 * day, 3 * day, false, true, false, true},
        {"the tick went past the opening", false, -1, 2 * day, 3 * day, false, false, true, false, 1},
        {"all times 0, open", true, {}, {}, {}, false, true, false, false},
        {"all times 0, shut", false, {}, {}, {}, false, false, true, false},
        {"the box is collected", true, {}, -hour, hour, true, true, false, false},
        {"waits to open", false, hour, 2 * day, 3 * day, false, false, true, false},
        {"in its reward period", true, {}, -hour, hour, false, true, false, true},
        {"the page closes on this tick", true, {}, -hour, 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the collected mark of one case from reaching the next.
        ActivityData::Get().ActivityInfos.clear();
        if (c.collected)
            ActivityData::Get().collectActivityData("1", 0);
        Activity given{.id = "1", .opening = c.opening, .openExpireTime = c.openLeft};
        world.showActivity({given});
        // The times are set on the activity that the tab holds, and not on the local one that was
        // passed in.
        Activity& activity = *world.getActivityById("1");
        const int64_t now = ActivityNow();
        activity.openExpireTimeTimestamp = c.open ? now + *c.open : 0;
        activity.expireTimeTimestamp = c.expire ? now + *c.expire : 0;
        activity.rewardExpireTimeTimestamp = c.reward ? now + *c.reward : 0;
        // Starts from the opposite of the expected value, so the check below passes only if the
        // tick has written it.
        GameManager::Instance().bossActivityOpen = !c.redPoint;
        item.SecondAction();
        EXPECT_EQ(activity.opening, c.opensAfter);
        // A time not yet past is counted anew, so an hour gives 3600. A time past or absent leaves
        // the old count, 1 for the case at -1.
        EXPECT_EQ(activity.openExpireTime, c.open && *c.open >= 0 ? *c.open : c.openLeft);
        EXPECT_EQ(Shows("Boss/Mask"), c.covered);
        EXPECT_EQ(Shows("Boss/bottom"), c.covered);
        EXPECT_EQ(Shows("Boss/RedPoint"), c.redPoint);
        EXPECT_EQ(GameManager::Instance().bossActivityOpen, c.redPoint);
    }
    // The last case's page has closed, and its strip says so.
    EXPECT_EQ(TextOf("Boss/bottom"), Word("x后活动页面关闭", Utils::DurationString(0)));
}

TEST_F(NoServer, TheWorldTabSaysSoAndStaysUsable)
{
    // Nothing listens on port 1.
    options.server = "http://127.0.0.1:1/api/";
    Driver& game = Start(ReachBossLevel);
    game.Tap("Bar_World");
    game.WaitUntil([] { return Shows("Tip"); });
    EXPECT_EQ(TextOf("Tip"), Word("网络请求失败"));
    EXPECT_TRUE(Shows("Boss/Mask"));
    // With no list the entry stays covered and opens nothing, while the rest of the tab goes on
    // working.
    game.Tap("Boss");
    EXPECT_FALSE(Shows("UI_Boss"));
    game.Tap("btnMiracle");
    EXPECT_TRUE(Shows("UI_Miracle"));
}

TEST_F(CannedActivities, AnArenaNameTakenHereAsksForAnotherAndOthersNamesShowAsTyped)
{
    std::vector<std::string> names;
    Serve([&](const httplib::Request& request, httplib::Response& response) {
        const Value body = Value::ParseJson(request.body);
        if (request.path.ends_with("login")) {
            names.push_back(body.Find("name")->text);
            // Refuses the first name with code 604 and accepts the next, which makes the game ask
            // the player in between.
            response.body = names.back() == "Hazel"
                                ? R"({"code":604})"
                                : R"({"code":1,"data":{"id":")" + std::string(32, 'b') + R"(","name":"Meadow"}})";
        } else if (request.path.ends_with("getActivityInfo")) {
            // The 2 is the ticket count that the test waits for, as a sign that the login went
            // through.
            response.body = R"({"code":1,"data":{"avliableCount":2,"score":10}})";
        } else {
            ResponseBody<std::vector<AcRankInfo>> ranking(ResponseStatus::success);
            // Ranks 1 and 4 give one row with TopRank and one with a number. The first name holds
            // markup, which must appear as plain text.
            ranking.data = {{.name = "<color=red>Mallow</color>", .rank = 1}, {.name = "Clover", .rank = 4}};
            response.body = ToJson(ranking);
        }
    });
    Driver& game = Start([] {
        ReachBossLevel();
        ArenaData::Get().arenaUserName = "Hazel";
    });
    game.Tap("Bar_World");
    game.Wait(1.5);
    game.Tap("Boss");
    game.WaitFor("UI_Name/tvName");
    game.Tap("UI_Name/tvName");
    game.Type("Meadow");
    game.Tap("UI_Name/btnConfirm");
    game.WaitUntil([] { return TextOf("tvTicket") == "2"; });
    // The arena's name was tried first without asking, and the typed one came after the refusal.
    EXPECT_THAT(names, testing::ElementsAre("Hazel", "Meadow"));
    EXPECT_EQ(PlayerData::Get().userName, "Meadow");
    EXPECT_EQ(ArenaData::Get().arenaUserName, "Hazel");

    game.Tap("btnRank");
    game.WaitFor("UI_ActivityRank/tvName");
    EXPECT_EQ(TextOf("UI_ActivityRank/tvName[0]"), "<color=red>Mallow</color>");
    EXPECT_EQ(FindAll("UI_ActivityRank/TopRank").size(), 1u);
    EXPECT_EQ(FindAll("UI_ActivityRank/tvRank").size(), 1u);
    EXPECT_EQ(TextOf("UI_ActivityRank/tvRank"), "4");
}

} // namespace
