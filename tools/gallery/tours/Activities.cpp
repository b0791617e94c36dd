/*
 * Follows the boss activity through its whole life: locked, counting down, open, out of tickets,
 * ended with a reward to collect, and offline. The game talks to a server inside this process
 * whose clock the tour sets, so days pass without waiting. Rivals and spent tickets go straight to
 * the service, behind the game's back, and the screens have to be reopened to show them. The
 * stages build on one another and can't be reordered.
 */
#include "driver/Battles.h"
#include "driver/ClockedServer.h"
#include "engine/base/JsonMap.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "gallery/Tour.h"
#include "game/core/GameSettings.h"
#include "game/data/ArenaData.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "protocol/ActivityRecords.h"
#include "server/Request.h"

namespace {

constexpr int64_t hour = ClockedServer::hour, day = ClockedServer::day;
// The activity runs for two days from the 17th hour of Friday. The tour sets the clock one hour
// after `opens` to play and one hour after `ends` to collect.
constexpr int64_t opens = ClockedServer::friday + 17 * hour, ends = opens + 2 * day;

// Other warrens that have struck the tiger already, named by players of the tour's language.
void AddRivals(GameService& service)
{
    const std::vector<std::pair<std::string, double>> rivals{{Tour::Typed("Moss", "苔苔"), 48200},
                                                             {Tour::Typed("Pebble", "小石子"), 31950},
                                                             {Tour::Typed("Fern", "蕨蕨"), 20400},
                                                             {Tour::Typed("Acorn", "橡果"), 9100},
                                                             {Tour::Typed("Bigears", "大耳朵"), 2300}};
    for (const auto& [name, score] : rivals) {
        ActivityUserData user;
        // The login answers with the new account, whose id the score must be sent under.
        FromJson(user, service.Answer("activity/login", Request::FromJson(ToJson(JsonMap{{"name", name}})), false));
        service.Answer("activity/submitActivity",
                       Request::FromJson(ToJson(JsonMap{{"activityId", "1"}, {"score", score}, {"userId", user.id}})),
                       false);
    }
    // And one whose account the server lost, which it names itself.
    service.Answer(
        "activity/submitActivity",
        Request::FromJson(ToJson(JsonMap{{"activityId", "1"}, {"score", 5600}, {"userId", std::string(32, 'd')}})),
        false);
}

// Goes by way of another tab, so that the World tab is opened anew and takes up a changed clock,
// war level or server.
void ShowWorldTab(Tour& tour)
{
    tour.Tap("Bar_Develop");
    tour.Tap("Bar_World");
    tour.Wait(1.5);
}

} // namespace

TOUR(Activities)
{
    tour.Prepare([] {
        WarData::Get().curWarLevel = 5;
        ArenaData::Get().arenaUserName = Tour::Typed("Hopper", "跳跳");
    });
    // Lives until the end of the tour, and keeps its files inside the tour's own data folder.
    ClockedServer server(Files::DataFolder() / "clocked", ServerRules::Load());
    GameSettings::Get().serverUrl = server.Url();

    tour.Tap("Bar_World");
    // The miracles that the war has found are told first, one after another.
    tour.WaitUntil([] { return !Shows("Tip1"); }, 30);
    tour.Show("world-locked");
    // Going from war level 5 to 7 takes the tab from its locked state to the countdown, as the
    // clock has not reached `opens`.
    WarData::Get().curWarLevel = 7;
    ShowWorldTab(tour);
    tour.WaitUntil([] { return !Shows("Tip1"); }, 30);
    tour.Show("world-countdown");
    tour.Tap("Boss/btnTips");
    tour.Show("activity-tips");
    tour.Tap("UI_ActivityTips/btnConfirm");
    tour.Tap("btnArenaTips");
    tour.Show("arena-tips");
    tour.Tap("UI_ActivityTips/btnConfirm");

    server.now = opens + hour;
    ShowWorldTab(tour);
    tour.Show("world-activities");
    tour.Tap("Boss");
    // The tickets start at 3. The battle below leaves 2 and the two direct submissions leave 0,
    // and each wait checks its step.
    tour.WaitUntil([] { return TextOf("tvTicket") == "3"; });
    tour.Tap("btnRank");
    tour.Wait(1);
    tour.Show("boss-ranking-empty");
    tour.Tap("UI_ActivityRank/btnClose");
    // Added after the picture of the empty ranking, and before the battle, so that the later
    // ranking has rivals in it.
    AddRivals(server.Server().Service());
    tour.Show("boss-panel");
    tour.Tap("btnTicketAdd");
    tour.Show("boss-ticket");
    tour.Tap("UI_ArenaTicket/btnClose");
    tour.Tap("Skill3");
    tour.Show("boss-skill");
    tour.Tap("Skill4");
    tour.Show("boss-skill-last");
    tour.Tap("Skill4");
    tour.Tap("btnHelp");
    tour.Show("boss-help");
    tour.Tap("btnHelpOk");

    // A fixed seed starts the random draws of the battle from the same point on each run.
    Random::Seed(5);
    tour.Tap("btnChallenge");
    AwaitField(tour);
    PlaceArmy({{"A1", 12}, {"A2", 12}, {"A1", 12}});
    tour.Tap("beginBattle_btn");
    tour.WaitFor("btnClamp", 600);
    tour.Show("boss-prizes");
    tour.Tap("btnClamp");
    AwaitMainScreen(tour);
    // Waits for the ticket count as well as the panel, since the panel alone could still show the
    // count from before the battle.
    tour.WaitUntil([] { return Shows("UI_Boss") && TextOf("tvTicket") == "2"; });
    tour.Show("boss-after-battle");
    tour.Tap("btnRank");
    tour.WaitFor("UI_ActivityRank/tvName");
    tour.Show("boss-ranking");
    tour.Tap("UI_ActivityRank/btnClose");

    // The tickets that are left go on other battles.
    for (int spent = 0; spent < 2; ++spent)
        server.Server().Service().Answer(
            "activity/submitActivity",
            Request::FromJson(
                ToJson(JsonMap{{"activityId", "1"}, {"score", 10}, {"userId", PlayerData::Get().userId}})),
            false);
    // Leaves the panel and opens it again, because the scores above were sent without the game
    // knowing.
    tour.Tap("btnBack");
    tour.Tap("Boss");
    tour.WaitUntil([] { return TextOf("tvTicket") == "0"; });
    tour.Wait(0.5);
    tour.Show("boss-no-tickets");

    server.now = ends + hour;
    tour.Tap("btnBack");
    ShowWorldTab(tour);
    tour.Tap("Boss");
    tour.WaitUntil([] { return IsPressable("btnCollect"); });
    tour.Wait(0.5);
    tour.Show("boss-reward-box");
    tour.Tap("btnCollect");
    // Short enough to catch the prizes on their way; the longer wait after the picture lets them
    // arrive.
    tour.Wait(0.4);
    tour.Show("boss-collecting");
    tour.Wait(3);
    tour.Show("boss-collected");
    tour.Tap("btnBack");

    // The server is gone.
    GameSettings::Get().serverUrl = "http://127.0.0.1:1/api/";
    ShowWorldTab(tour);
    tour.WaitUntil([] { return Shows("Tip"); });
    tour.Show("world-offline");
}
