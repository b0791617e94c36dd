#include "CannedArena.h"
#include "SmallEconomy.h"
#include "driver/Battles.h"
#include "driver/ClockedServer.h"
#include "engine/base/JsonMap.h"
#include "engine/platform/HttpClient.h"
#include "game/cards/CardUtils.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ActivityData.h"
#include "game/data/ConfigManager.h"
#include "game/data/SaveDataMgr.h"
#include "game/warmap/WarManager.h"
#include "protocol/ActivityRecords.h"
#include "protocol/ArenaRecords.h"
#include "protocol/RedeemData.h"
#include "protocol/ResponseBody.h"
#include "scenarios/WarMapFixture.h"
#include "server/Request.h"
#include "support/Relay.h"

#include <atomic>
#include <fstream>

namespace {

// Frames after the claim at which the game is killed: from the claim's own frame to past the landing.
constexpr int killFrames[] = {0, 1, 3, 10, 30, 60, 90, 200};

// A path from a screen to a reward: the taps up to the claim, the claim, and how the records show each half.
struct ClaimPath {
    const char* name;
    void (*prepare)();
    void (*reach)(Driver&);
    void (*claim)(Driver&);
    bool (*claimed)();
    bool (*paid)();
};

void Open(Driver& game, std::string_view button)
{
    game.Tap(button);
    game.Wait(0.8);
}

void ShowMap(Driver& game)
{
    game.Tap("Bar_War");
    game.WaitUntil([] { return WarManager::Exists() && WarManager::Instance().IsBuilt(); });
    game.Wait(0.5);
}

void ShowMapAndWalkTo(Driver& game, const std::string& area)
{
    ShowMap(game);
    const std::string target = "map_content/" + area + "/ClickArea";
    game.Reveal(target);
    game.Tap(target);
    game.WaitUntil([&] { return WarData::Get().curArea == area && WarManager::Instance().CanSelect; }, 5);
    game.Wait(0.3);
}

// The advert's button to collect is the claim.
void AwaitAdvert(Driver& game, std::string_view button)
{
    game.Tap(button);
    game.WaitFor("UI_Advert/btnCollect");
}

void CollectAdvert(Driver& game)
{
    game.Tap("UI_Advert/btnCollect");
}

// The carrot on 2-1, ripe at the start, and its hour of income: the player starts with 1000 and makes about 1 a
// second.
void HarvestCarrotFromItsPopup(Driver& game)
{
    game.WaitFor("FoodPopups/confirm_btn", 5);
    // Until it has popped in.
    game.Wait(0.5);
    AwaitAdvert(game, "FoodPopups/confirm_btn");
}

bool CarrotHarvested()
{
    return !WarData::Get().foodStateDict.ValueOr("2-1", true);
}

bool HourOfIncomePaid()
{
    return GameManager::Instance().curPower > BigNumber(3000);
}

// A won battle against a camp that stands on no area of the map, and the win's diamonds.
constexpr std::string_view camp = "4-2";

void WinTheBattle(Driver& game)
{
    BeginBattle(game, {{"A1", 8}, {"A2", 5}}, "Scouts");
    DefeatOpponent(game);
    game.WaitFor("claim_btn1", 120);
}

bool CampTaken()
{
    return !WarData::Get().enemyTransDict.contains(std::string(camp));
}

bool WinPaid()
{
    return PlayerData::Get().diamond > 0;
}

// Set by the server once it has spent the code.
std::atomic<bool> codeSpent = false;
// The server of the test that runs.
CannedArena* arena = nullptr;
constexpr int serverPoints = 5000;
// The store's third row: a giant for 1200 points, which the server's points pay.
const std::string boughtGiant = "36";
constexpr int boughtRow = 3;
// The giants held before a draw.
size_t giantsBefore = 0;

void OpenRedeem(Driver& game)
{
    Open(game, "headicon_btn");
    Open(game, "btnRedeem");
    Open(game, "evRedeemCode");
    game.Type("SPRING");
}

// The World tab's arena, once its ranking shows.
void OpenArena(Driver& game)
{
    Open(game, "Bar_World");
    game.Tap("btnArena");
    game.WaitUntil([] { return !FindAll("RankGroup/Name").empty(); });
}

// The arena's panel behind `button`, once `shown` shows.
void OpenFromArena(Driver& game, std::string_view button, std::string_view shown)
{
    OpenArena(game);
    game.Tap(button);
    game.WaitFor(shown);
}

// The World tab's world boss, once `ready` holds.
void OpenBoss(Driver& game, const std::function<bool()>& ready)
{
    Open(game, "Bar_World");
    game.Tap("Boss");
    game.WaitUntil(ready);
}

const ClaimPath paths[] = {
    {"DailyChest", [] { DailyMissionData::Get().liveness = 30; }, [](Driver& game) { Open(game, "dailyMission_btn"); },
     [](Driver& game) { game.Tap("Chest1"); },
     [] { return DailyMissionData::Get().treasureStateDict.ValueOr("1", false); },
     [] { return PlayerData::Get().diamond > 0; }},
    // The mission's liveness is its reward.
    {"DailyMission", [] { DailyMissionData::Get().upgradePopulationCount = 2; },
     [](Driver& game) { Open(game, "dailyMission_btn"); }, [](Driver& game) { game.Tap("claim_btn"); },
     [] {
         return std::ranges::any_of(DailyMissionData::Get().missionStateDict,
                                    [](const auto& state) { return state.second; });
     },
     [] { return DailyMissionData::Get().liveness == 25; }},
    // The missions' surplus is carried over as the next epoch begins.
    {"MainMission",
     [] {
         GuideData::Get().unlockCount = 4;
         PlayerData::Get().unlockEquipDic = {1, 2, 3, 4, 5};
         MainMissionData::Get().techCount = 8;
         MainMissionData::Get().revolutionCount = 2;
     },
     [](Driver& game) { Open(game, "nextEpoch_btn"); }, [](Driver& game) { game.Tap("enterNewEpoch_btn"); },
     [] { return MainMissionData::Get().extraTechCount == 3; }, [] { return PlayerData::Get().epoch == 2; }},
    {"SignIn", [] { WarData::Get().curWarLevel = 3; }, [](Driver& game) { Open(game, "signin_btn"); },
     [](Driver& game) { game.Tap("UI_Signin/claim_btn"); }, [] { return SigninData::Get().signinDay == 1; },
     [] { return PlayerData::Get().diamond == 5; }},
    {"Breakfast", [] {},
     [](Driver& game) {
         Open(game, "meal_btn");
         AwaitAdvert(game, "UI_Meal/claim_btn");
     },
     CollectAdvert, [] { return MealData::Get().finishBreakfast; }, [] { return PlayerData::Get().budget == 3; }},
    {"DiamondMine", [] {}, [](Driver& game) { ShowMapAndWalkTo(game, "1-3"); },
     [](Driver& game) { game.Tap("DiamondMinePopups/doubleClaim_btn"); },
     [] { return !WarData::Get().diamondMineTransDict.contains("1-3"); },
     [] { return PlayerData::Get().diamond == 7; }},
    {"VillageDoubling", [] {}, [](Driver& game) { ShowMapAndWalkTo(game, "3-2"); },
     [](Driver& game) { game.Tap("FoodDoublePopups/confirm_btn"); },
     [] { return std::ranges::count(WarData::Get().foodDoubleTransList, "3-2") == 0; },
     [] { return PlayerData::Get().powerPerMult == 2; }},
    {"Miracle", [] {}, [](Driver& game) { ShowMapAndWalkTo(game, "3-3"); },
     [](Driver& game) { game.Tap("MiraclePopups/confirm_btn"); },
     [] { return !WarData::Get().miracleTransDict.contains("3-3"); },
     [] { return std::ranges::count(PlayerData::Get().unlockEquipDic, 1) == 1; }},
    {"CarrotOnTheMap", [] {},
     [](Driver& game) {
         ShowMap(game);
         game.Tap("map_content/2-1/ClickArea");
         HarvestCarrotFromItsPopup(game);
     },
     CollectAdvert, CarrotHarvested, HourOfIncomePaid},
    {"CarrotOnTheFarm", [] {},
     [](Driver& game) {
         ShowMap(game);
         Open(game, "farm_btn");
         game.Tap(fmt::format("UI_Farm/Slot{}/UI_Food", WarData::Get().farmData.at("food1")));
         HarvestCarrotFromItsPopup(game);
     },
     CollectAdvert, CarrotHarvested, HourOfIncomePaid},
    // Below the third level the win pays without an advert; from there the advert pays it.
    {"WinPanel", [] { PrepareCampBattle(1, std::string(camp)); }, WinTheBattle,
     [](Driver& game) { game.Tap("claim_btn1"); }, CampTaken, WinPaid},
    {"WinAdvert", [] { PrepareCampBattle(3, std::string(camp)); },
     [](Driver& game) {
         WinTheBattle(game);
         AwaitAdvert(game, "claim_btn1");
     },
     CollectAdvert, CampTaken, WinPaid},
    {"Medicine", [] { PlayerData::Get().diamond = 30; }, [](Driver& game) { Open(game, "btnMedicine"); },
     [](Driver& game) { game.Tap("BtnBuy[0]"); }, [] { return PlayerData::Get().diamond == 0; },
     [] { return GameManager::Instance().curPower > BigNumber(5000); }},
    {"Absence", [] {},
     [](Driver& game) {
         game.Wait(1.01);
         game.Restart(3600);
         game.WaitFor("UI_Offline");
     },
     [](Driver& game) { game.Tap("BtnPowerGet"); }, [] { return !GameManager::Instance().IsOfflineRewardDue(); },
     [] { return GameManager::Instance().curPower > BigNumber(3000); }},
    {"GiantPointsAdvert", [] {},
     [](Driver& game) {
         Open(game, "UI_Main/giant_btn");
         AwaitAdvert(game, "addGiantPoint_btn");
     },
     CollectAdvert, [] { return CardData::Get().addGiantPointCount == 1; },
     [] { return CardData::Get().giantPoint == 20; }},
    // The price, and the five cards that it deals face down: they are the player's before any is turned.
    {"GiantDraw", [] { PlayerData::Get().diamond = ConfigManager::Instance().cardConfig.multDrawNeedDiamond; },
     [](Driver& game) {
         Open(game, "UI_Main/giant_btn");
         giantsBefore = CardData::Get().giant.size();
     },
     [](Driver& game) { game.Tap("multDraw_btn"); }, [] { return PlayerData::Get().diamond == 0; },
     [] { return CardData::Get().giant.size() > giantsBefore; }},
    // Earlier battles filled the box; the server only says that its reward period has come.
    {"BossBox",
     [] {
         PlayerData::Get().userName = "Hazel";
         PlayerData::Get().userId = std::string(32, 'a');
         ActivityData::Get().collectActivityRewardBox("1", 3);
     },
     [](Driver& game) { OpenBoss(game, [] { return IsPressable("btnCollect"); }); },
     [](Driver& game) { game.Tap("btnCollect"); }, [] { return ActivityData::Get().hasCollectReward("1"); },
     [] { return PlayerData::Get().diamond == 150; }},
    // The server's claims are made as it answers, and the kill comes once the answer shows.
    {"RedeemCode", [] { codeSpent = false; }, OpenRedeem,
     [](Driver& game) {
         game.Tap("btnConfirm");
         game.WaitFor("btnGet", 5);
     },
     [] { return codeSpent.load(); }, [] { return PlayerData::Get().diamond == 9; }},
    {"ArenaStore",
     [] {
         arena->points = serverPoints;
         ArenaData::Get().arenaUserId = arena->playerId;
     },
     [](Driver& game) { OpenFromArena(game, "BtnStore", "UI_ArenaStore/btnBuy"); },
     [](Driver& game) {
         game.Tap(fmt::format("UI_ArenaStore/ItemStore[{}]/btnBuy", boughtRow - 1));
         game.WaitFor("UI_ArenaCardDetail/close_btn", 5);
     },
     [] { return arena->points < serverPoints; },
     [] {
         return CardUtils::OwnGiant(boughtGiant) && std::ranges::count(ArenaData::Get().boughtCache, boughtRow) == 1;
     }},
};

// Whatever the moment of a kill after a claim, the next start finds the claim with its payment, or neither.
class KilledInFlight : public SmallEconomy, public testing::WithParamInterface<ClaimPath> {
protected:
    KilledInFlight()
    {
        WriteDailyMissions("  - {name: Daily.Population, type: 升级n次人口, reachCount: 2, liveness: 25, icon: "
                           "Sprites/Icon/develop}\n");
        content.Write("tables/Config/MainMission/MainMission.csv",
                      "epoch,Tech,UnlockMiricle,RevolutionCount\n-\n1,5,4-1 2 3 4,2\n2,6,4-5 6 7 8,1\n");
        content.Write("tables/Config/Signin/Signin.csv", "a\nb\n1,Diamond,5\n2,Diamond,2\n3,Diamond,4\n4,Diamond,8\n"
                                                         "5,Diamond,16\n6,Diamond,32\n7,Giant,28\n");
        content.Write("tables/Config/MealConfig.yaml", R"(mealConfig:
  - {type: Breakfast, startTime: 7, endTime: 9, mealIcon: Sprites/Scene/breakfast, titleDes: Meal.Breakfast,
     rewardConfig: [{rewardType: Iron, coe: "3"}]}
  - {type: Dinner, startTime: 17, endTime: 20, mealIcon: Sprites/Scene/dinner, titleDes: Meal.Dinner,
     rewardConfig: [{rewardType: Iron, coe: "100"}]}
)");
        WriteTable("Medicine", "id,name,icon,price,type,value\n1,Medicine.1,Sprites/Medicine/1,30,Earnings,2\n");
        FixtureMap map{.rows = 5,
                       .columns = 4,
                       .cells = {{"1-3", "grass1,diamond,7"},
                                 {"2-1", "grass1,food1"},
                                 {"2-3", "grass1,food2"},
                                 {"3-2", "grass1,foodDouble"},
                                 {"3-3", "grass1,miracle_1"}}};
        content.Write("tables/Config/War/war1.txt", map.Text());

        arena = &server;
        options.server = server.Url();
        options.now = "2027-01-04T08:00:00";
        options.overrides.insert(options.overrides.end(),
                                 {"unlockAll=true", "unlockDMCondition=0", "openEpochLevel=2"});
    }
    ~KilledInFlight() override { arena = nullptr; }

    // The arena's store, the redeem code and a world boss whose challenges are over and whose box can be collected.
    static void ServeMore(httplib::Server& http)
    {
        http.Post("/api/redeem/use", [](const httplib::Request&, httplib::Response& response) {
            codeSpent = true;
            response.body = R"({"code":1,"data":{"redemption_package_name":"Spring",)"
                            R"("tools":[{"key":"diamonds","count":9}]}})";
        });
        http.Post("/api/activity/aliveActivity", [](auto&, httplib::Response& response) {
            ResponseBody<std::vector<Activity>> list(ResponseStatus::success);
            list.data = {{.id = "1", .opening = true, .rewardExpireTime = 24 * 3600}};
            response.body = ToJson(list);
        });
        http.Post("/api/activity/getActivityInfo", [](auto&, httplib::Response& response) {
            ResponseBody<AcTicketInfo> info(ResponseStatus::success);
            info.data = AcTicketInfo{.score = 2500, .rank = 1};
            response.body = ToJson(info);
        });
    }

    CannedArena server{false, ServeMore};
};

TEST_P(KilledInFlight, LeavesTheClaimWithItsPaymentOrNeither)
{
    const ClaimPath& path = GetParam();
    for (const int frames : killFrames) {
        SCOPED_TRACE(fmt::format("killed {} frames after the claim", frames));
        TempFolder device;
        options.data = device.Path();
        driver.reset();
        Driver& game = driver.emplace(options);
        game.Prepare([&] {
            PlayerData::Get().diamond = PlayerData::Get().budget = 0;
            path.prepare();
        });
        path.reach(game);
        ASSERT_FALSE(path.claimed() || path.paid()) << "before the claim";
        path.claim(game);
        game.Frames(frames);
        game.Kill();
        game.Restart();
        EXPECT_EQ(path.claimed(), path.paid()) << "claimed " << path.claimed() << ", paid " << path.paid();
        if (frames == std::end(killFrames)[-1])
            EXPECT_TRUE(path.claimed()) << "the save after the landing holds the claim";
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, KilledInFlight, testing::ValuesIn(paths),
                         [](const auto& test) { return test.param.name; });

// The claims that the server pays, against a real server, with the game killed inside the request: before it reaches
// the server, once the server has spent and before the answer is back, and some frames after the answer. Whichever,
// the next start pays once, and the server spends once.
enum class Moment { BeforeTheServer, AfterTheServer, AfterTheAnswer };

std::string_view MomentName(Moment moment)
{
    constexpr std::string_view names[] = {"BeforeTheServer", "AfterTheServer", "AfterTheAnswer"};
    return names[int(moment)];
}

struct ServerClaimPath {
    const char* name;
    // The endpoint that spends.
    const char* path;
    void (*prepare)();
    void (*reach)(Driver&);
    // Taps; the answer may not have come when it returns.
    void (*claim)(Driver&);
    // What the game has paid, and the server spent, in claims: 0, 1, or more for a fault.
    int (*paid)();
    int (*spent)(GameService&);
};

void PrintTo(const ServerClaimPath& path, std::ostream* out)
{
    *out << path.name;
}

constexpr int64_t in2039 = 2200000000;
// The server's own account of the player, its arena, and what a purchase costs it.
std::string storePlayer, storeArena;

// The arena's player of the store, the win and the advert's ticket.
void AsStorePlayer()
{
    ArenaData::Get().arenaUserId = storePlayer;
    ArenaData::Get().arenaUserName = "Hopper";
}
constexpr int storeStart = 1500, giantCost = 1200;

int StorePointsSpent(GameService& service)
{
    const auto data = Value::ParseJson(
        service.Answer("arena/user/checkReward", Request::FromJson(ToJson(JsonMap{{"id", storePlayer}})), false));
    return storeStart - std::stoi(data.Find("arenaPoint")->text);
}

// The world boss's report, by a player whom the server knows by this id, and the giant points of its draw.
const std::string bossPlayer(32, 'a');
int bossPoints = 0;
// The tickets that the server gives a day.
int bossTickets = 0;

// What the server tells the boss's player of the activity.
Value BossInfo(GameService& service)
{
    return Value::ParseJson(
        service.Answer("activity/getActivityInfo",
                       Request::FromJson(ToJson(JsonMap{{"userId", bossPlayer}, {"activityId", "1"}})), false));
}

int BossTicketsTaken(GameService& service)
{
    return bossTickets - std::stoi(BossInfo(service).Find("avliableCount")->text);
}

// A player of the arena without an army, whom a challenge beats at once; and the local tickets that pay forced wins.
const std::string unarmedName = "Odette";
constexpr int localTickets = 2;

// The score of a new player, and what a win adds to it.
int startScore = 0, winScore = 0;

// The wins that the server counted for the player, past the one of the start.
int WinsCounted(GameService& service)
{
    const auto data = Value::ParseJson(
        service.Answer("arena/user/rankingList",
                       Request::FromJson(ToJson(JsonMap{{"arenaId", storeArena}, {"id", storePlayer}})), false));
    const int score = std::stoi(data.Find("player")->Find("arenaScore")->text);
    return (score - startScore) / winScore - 1;
}

const ServerClaimPath serverPaths[] = {
    // The code runs past 2038, so it pays only where its times are read whole.
    {"RedeemCode", "/api/redeem/use", [] {}, OpenRedeem, [](Driver& game) { game.Tap("btnConfirm"); },
     [] { return PlayerData::Get().diamond / 9; },
     [](GameService& service) {
         // Another game's claim finds it used once it has been spent.
         const Value answer = Value::ParseJson(service.Answer(
             "redeem/use",
             Request::FromJson(
                 ToJson(JsonMap{{"code", "SPRING"}, {"id", std::string(32, 'f')}, {"key", std::string(32, 'e')}})),
             false));
         return answer.Find("error_code")->text == std::to_string(int(RedeemError::Used)) ? 1 : 0;
     }},
    {"ArenaStore", "/api/arena/user/cost", [] { AsStorePlayer(); },
     [](Driver& game) { OpenFromArena(game, "BtnStore", "UI_ArenaStore/btnBuy"); },
     [](Driver& game) { game.Tap(fmt::format("UI_ArenaStore/ItemStore[{}]/btnBuy", boughtRow - 1)); },
     [] {
         // A second payment of an owned giant would turn into giant points.
         if (!CardUtils::OwnGiant(boughtGiant) || std::ranges::count(ArenaData::Get().boughtCache, boughtRow) != 1)
             return 0;
         return CardData::Get().giantPoint == 0 ? 1 : 2;
     },
     [](GameService& service) { return StorePointsSpent(service) / giantCost; }},
    // The report takes a ticket and adds the score; its prizes and its box are paid on the answer.
    {"BossReport", "/api/activity/submitActivity",
     [] {
         PlayerData::Get().userName = "Hazel";
         PlayerData::Get().userId = bossPlayer;
         CardData::Get().giantPoint = 0;
         WarData::Get().curWarLevel = 7;
     },
     [](Driver& game) {
         OpenBoss(game, [] { return TextOf("tvTicket") == "3"; });
         game.Tap("btnChallenge");
         AwaitField(game);
         PlaceArmy({{"A1", 3}});
         game.Tap("beginBattle_btn");
         game.WaitFor("btnClamp", 120);
         // Giant points, when drawn, count the payments; the box shows one in any case.
         bossPoints = 0;
         if (Shows("PointObject")) {
             const std::string amount = TextOf("PointObject/Amount");
             bossPoints = std::stoi(amount.substr(amount.find_first_of("0123456789")));
         }
     },
     [](Driver& game) { game.Tap("btnClamp"); },
     [] {
         // The box is raised with the prizes, and only then.
         const int box = ActivityData::Get().getActivityRewardBox("1");
         const int points = CardData::Get().giantPoint;
         if (box != 3)
             return points == 0 && box == 0 ? 0 : -1;
         if (bossPoints == 0)
             return points == 0 ? 1 : -1;
         return points % bossPoints == 0 ? points / bossPoints : -1;
     },
     BossTicketsTaken},
};

bool advertWatched = false;

void WatchTheAdvert(Driver& game)
{
    game.Tap("UI_ArenaTicket/BtnAD");
    game.WatchAdvert();
    advertWatched = true;
}

// Claims that only the next start asks again, since the next tap makes a claim of its own.
const ServerClaimPath startPaths[] = {
    // A forced win: the server counts the win, and the game uses up a local ticket on the answer.
    {"ArenaWin", "/api/arena/battleHistory/battleEnd",
     [] {
         AsStorePlayer();
         ArenaData::Get().TicketGetCount = localTickets;
     },
     [](Driver& game) {
         OpenFromArena(game, "BtnChallenge", "UI_ArenaChallenge/btnBattle");
         ASSERT_EQ(TextOf("UI_ArenaChallenge/Name[0]"), unarmedName);
     },
     [](Driver& game) { game.Tap("UI_ArenaChallenge/btnBattle[0]"); },
     [] { return localTickets - ArenaData::Get().TicketGetCount; }, WinsCounted},
    // An advert's ticket is the server's: the game has done its part once no claim of it is left to ask.
    {"ArenaAdvert", "/api/arena/user/ticketAdd",
     [] {
         AsStorePlayer();
         advertWatched = false;
     },
     [](Driver& game) { OpenFromArena(game, "btnTicketAdd", "UI_ArenaTicket/BtnAD"); }, WatchTheAdvert,
     [] { return advertWatched && ArenaData::Get().ticketClaims.empty() ? 1 : 0; },
     [](GameService& service) {
         const Value data = Value::ParseJson(service.Answer(
             "arena/user/register", Request::FromJson(ToJson(JsonMap{{"id", storePlayer}, {"name", ""}})), false));
         return std::stoi(data.Find("count")->text);
     }},
    {"BossAdvert", "/api/activity/getActivityTicket",
     [] {
         PlayerData::Get().userName = "Hazel";
         PlayerData::Get().userId = bossPlayer;
         WarData::Get().curWarLevel = 7;
         advertWatched = false;
     },
     [](Driver& game) {
         OpenBoss(game, [] { return TextOf("tvTicket") == "3"; });
         game.Tap("btnTicketAdd");
         game.WaitFor("UI_ArenaTicket/BtnAD");
     },
     WatchTheAdvert, [] { return advertWatched && ActivityData::Get().ticketClaims.empty() ? 1 : 0; },
     [](GameService& service) { return std::stoi(BossInfo(service).Find("freeCount")->text); }},
};

std::vector<ServerClaimPath> AllServerPaths()
{
    std::vector<ServerClaimPath> all(std::begin(serverPaths), std::end(serverPaths));
    all.insert(all.end(), std::begin(startPaths), std::end(startPaths));
    return all;
}

class ServerClaims : public SmallEconomy {
protected:
    ServerClaims()
    {
        // A boss whose three layers break at a touch, and then no more, so that a battle is short.
        content.Write("tables/Config/WorldBoss/WorldBoss1.yaml", R"(soldierType: WorldBoss1
battleSceneName: grass
bossEnemyConfig:
  battleSceneType: PLAIN
  isBoss: true
  soldiersInfo:
    - {soldierType: WorldBoss1, soldierPosition: [0, 0, 12], soldierToward: [0, 0, -1]}
worldBossProperties:
  - {propertyName: Soft, hp: 3, hp_levels: [1, 1, 1], atk_levels: [1000, 1000, 1000, 1000], skillCount: 0}
)");

        rules.arena.winPoints = storeStart;
        // Every arena win is forced, and the robots start level, below the unarmed player and the player.
        rules.arena.ticketsPerDay = 0;
        rules.arena.robotScoreSpread = 0;
        options.now = "2027-01-04T08:00:00";
        options.overrides.insert(options.overrides.end(), {"unlockAll=true", "openEpochLevel=2"});
    }

    // A server of its own for each run, with the code and a player of the arena whose one won battle paid for the
    // giant, behind a relay.
    void OpenServer()
    {
        relay.reset();
        server.reset();
        serverFolder.emplace();
        // While the world boss's challenges run.
        server.emplace(serverFolder->Path(), rules, ClockedServer::friday + 18 * ClockedServer::hour);
        relay.emplace(server->Server().Port());
        options.server = relay->Url();
        bossTickets = rules.boss.ticketsPerDay;
        startScore = rules.arena.startScore;
        winScore = rules.arena.winScore;
        GameService& service = Service();
        service.AddRedeemCode({.code = "SPRING",
                               .packageName = "Spring",
                               .tools = {{.key = "diamonds", .count = 9}},
                               .startedAt = server->now - 10,
                               .expiredAt = in2039});
        const auto ask = [&service](std::string_view path, const JsonMap& body) {
            return Value::ParseJson(service.Answer(path, Request::FromJson(ToJson(body)), false));
        };
        const Value player = ask("arena/user/register", {{"id", ""}, {"name", "Hopper"}, {"level", 1}});
        storePlayer = player.Find("id")->text;
        storeArena = player.Find("arenaId")->text;
        const Value unarmed = ask("arena/user/register", {{"id", ""}, {"name", unarmedName}, {"level", 1}});
        const Value ranking = ask("arena/user/rankingList", {{"arenaId", storeArena}, {"id", storePlayer}});
        const std::vector<Value>& rows = ranking.Find("rankList")->items;
        const auto robot = std::ranges::find_if(rows, [](const Value& row) {
            return row.Find("id")->text != storePlayer && row.Find("name")->text != unarmedName;
        });
        const auto win = [&](const std::string& id) {
            ask("arena/battleHistory/battleEnd", {{"arenaId", storeArena},
                                                  {"enemyId", robot->Find("id")->text},
                                                  {"id", id},
                                                  {"result", true},
                                                  {"force", true}});
        };
        win(storePlayer);
        // Two wins put the unarmed player above the player, first in the list of challenges.
        win(unarmed.Find("id")->text);
        win(unarmed.Find("id")->text);
    }

    GameService& Service() { return server->Server().Service(); }

    ServerRules rules = ClockedServer::ShippedRules();
    std::optional<TempFolder> serverFolder;
    std::optional<ClockedServer> server;
    std::optional<Relay> relay;
};

class KilledInsideTheRequest : public ServerClaims,
                               public testing::WithParamInterface<std::tuple<ServerClaimPath, Moment>> {};

// The server spent, and its answer was lost on the way: the game tells of a failure, and the player's next tap asks
// again with the first key, so the server spends nothing more and the game pays once.
TEST_F(ServerClaims, ALostAnswerIsAskedForAgainByTheNextTap)
{
    for (const ServerClaimPath& path : serverPaths) {
        SCOPED_TRACE(path.name);
        TempFolder device;
        options.data = device.Path();
        driver.reset();
        OpenServer();
        Driver& game = driver.emplace(options);
        game.Prepare([&] {
            PlayerData::Get().diamond = 0;
            path.prepare();
        });
        path.reach(game);
        relay->HoldNext(path.path, Relay::Hold::AfterTheServer);
        HttpClient::SetSteppedPatience(0.02);
        path.claim(game);
        game.WaitUntil([&] { return relay->Holds(0); }, 5);
        relay->Release();
        game.WaitUntil([] { return Shows("Tip"); }, 5);
        EXPECT_EQ(TextOf("Tip"), Word("网络请求失败"));
        EXPECT_EQ(path.paid(), 0);
        EXPECT_EQ(path.spent(Service()), 1);
        game.Wait(3);

        path.claim(game);
        game.WaitUntil([&] { return path.paid() > 0; }, 5);
        game.Wait(1);
        EXPECT_EQ(path.paid(), 1);
        EXPECT_EQ(path.spent(Service()), 1);
        game.Restart();
        game.Wait(1);
        EXPECT_EQ(path.paid(), 1);
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
    }
}

TEST_P(KilledInsideTheRequest, PaysOnceAtTheNextStart)
{
    const auto& [path, moment] = GetParam();
    const std::vector<int> frames = moment == Moment::AfterTheAnswer ? std::vector{0, 1, 10, 60} : std::vector{0};
    for (const int after : frames) {
        SCOPED_TRACE(fmt::format("killed {} frames after", after));
        TempFolder device;
        options.data = device.Path();
        driver.reset();
        OpenServer();
        ASSERT_EQ(StorePointsSpent(Service()), 0);
        Driver& game = driver.emplace(options);
        game.Prepare([&] {
            PlayerData::Get().diamond = 0;
            path.prepare();
        });
        path.reach(game);
        ASSERT_EQ(path.paid(), 0) << "before the claim";

        if (moment == Moment::AfterTheAnswer) {
            path.claim(game);
            game.WaitUntil([&] { return path.paid() > 0; }, 5);
            game.Frames(after);
        } else {
            // The records on the disk as the request comes, and the key that it carries.
            std::vector<std::string> saved;
            std::string key;
            relay->HoldNext(
                path.path,
                moment == Moment::BeforeTheServer ? Relay::Hold::BeforeTheServer : Relay::Hold::AfterTheServer,
                [&](const std::string& body) {
                    // A request without a key cannot be told from a new one.
                    const Value request = Value::ParseJson(body);
                    key = request.Find("key") ? request.Find("key")->text : "";
                    for (const char* record : {"PlayerData.json", "ArenaData.json", "ActivityData.json"}) {
                        std::ifstream file(device.Path() / "Save" / record);
                        saved.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
                    }
                });
            // The game goes on while its request is held, as on a real clock.
            HttpClient::SetSteppedPatience(0.02);
            path.claim(game);
            game.WaitUntil([&] { return relay->Holds(0); }, 5);
            EXPECT_EQ(path.paid(), 0);
            EXPECT_FALSE(key.empty()) << "the request carries the claim's key";
            EXPECT_TRUE(!key.empty() &&
                        std::ranges::any_of(saved,
                                            [&](const std::string& record) {
                                                return SaveDataMgr::AesDecrypt(record.substr(1),
                                                                               GameSettings::Get().AES_KEY)
                                                           .value_or("")
                                                           .find(key) != std::string::npos;
                                            }))
                << "the claim's key " << key << " is on the disk before the request leaves";
        }
        game.Kill();
        relay->Release();
        game.Restart();
        game.WaitUntil([&] { return path.paid() > 0; }, 5);
        game.Wait(1);
        EXPECT_EQ(path.paid(), 1) << "paid at the next start";
        EXPECT_EQ(path.spent(Service()), 1) << "spent by the server";
        // Nothing is left to ask again, and the next start pays nothing more.
        EXPECT_THAT(PlayerData::Get().redeemClaims, testing::IsEmpty());
        EXPECT_THAT(ArenaData::Get().storeClaims, testing::IsEmpty());
        EXPECT_THAT(ActivityData::Get().bossClaims, testing::IsEmpty());
        EXPECT_THAT(ArenaData::Get().battleClaims, testing::IsEmpty());
        EXPECT_THAT(ArenaData::Get().ticketClaims, testing::IsEmpty());
        EXPECT_THAT(ActivityData::Get().ticketClaims, testing::IsEmpty());
        game.Restart();
        game.Wait(1);
        EXPECT_EQ(path.paid(), 1) << "paid again at a later start";
        EXPECT_EQ(path.spent(Service()), 1);
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, KilledInsideTheRequest,
                         testing::Combine(testing::ValuesIn(AllServerPaths()),
                                          testing::Values(Moment::BeforeTheServer, Moment::AfterTheServer,
                                                          Moment::AfterTheAnswer)),
                         [](const auto& test) {
                             return fmt::format("{}{}", std::get<0>(test.param).name,
                                                MomentName(std::get<1>(test.param)));
                         });

} // namespace
