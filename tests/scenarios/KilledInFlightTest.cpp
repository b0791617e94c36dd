#include "SmallEconomy.h"
#include "game/warmap/WarManager.h"
#include "scenarios/WarMapFixture.h"
#include "support/LoopbackServer.h"

#include <atomic>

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

void ShowMapAndWalkTo(Driver& game, const std::string& area)
{
    game.Tap("Bar_War");
    game.WaitUntil([] { return WarManager::Exists() && WarManager::Instance().IsBuilt(); });
    game.Wait(0.5);
    const std::string target = "map_content/" + area + "/ClickArea";
    game.Reveal(target);
    game.Tap(target);
    game.WaitUntil([&] { return WarData::Get().curArea == area && WarManager::Instance().CanSelect; }, 5);
    game.Wait(0.3);
}

// Set by the server once it has spent the code.
std::atomic<bool> codeSpent = false;

void OpenRedeem(Driver& game)
{
    Open(game, "headicon_btn");
    Open(game, "btnRedeem");
    Open(game, "evRedeemCode");
    game.Type("SPRING");
}

const ClaimPath paths[] = {
    {"DailyChest", [] { DailyMissionData::Get().liveness = 30; }, [](Driver& game) { Open(game, "dailyMission_btn"); },
     [](Driver& game) { game.Tap("Chest1"); },
     [] { return DailyMissionData::Get().treasureStateDict.ValueOr("1", false); },
     [] { return PlayerData::Get().diamond > 0; }},
    {"SignIn", [] { WarData::Get().curWarLevel = 3; }, [](Driver& game) { Open(game, "signin_btn"); },
     [](Driver& game) { game.Tap("UI_Signin/claim_btn"); }, [] { return SigninData::Get().signinDay == 1; },
     [] { return PlayerData::Get().diamond == 5; }},
    {"Breakfast", [] {},
     [](Driver& game) {
         Open(game, "meal_btn");
         game.Tap("UI_Meal/claim_btn");
         game.WaitFor("UI_Advert/btnCollect");
     },
     [](Driver& game) { game.Tap("UI_Advert/btnCollect"); }, [] { return MealData::Get().finishBreakfast; },
     [] { return PlayerData::Get().budget == 3; }},
    {"DiamondMine", [] {}, [](Driver& game) { ShowMapAndWalkTo(game, "1-3"); },
     [](Driver& game) { game.Tap("DiamondMinePopups/doubleClaim_btn"); },
     [] { return !WarData::Get().diamondMineTransDict.contains("1-3"); },
     [] { return PlayerData::Get().diamond == 7; }},
    {"VillageDoubling", [] {}, [](Driver& game) { ShowMapAndWalkTo(game, "2-2"); },
     [](Driver& game) { game.Tap("FoodDoublePopups/confirm_btn"); },
     [] { return std::ranges::count(WarData::Get().foodDoubleTransList, "2-2") == 0; },
     [] { return PlayerData::Get().powerPerMult == 2; }},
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
    // The server's claim is made as it answers, and the kill comes once the package shows.
    {"RedeemCode", [] { codeSpent = false; }, OpenRedeem,
     [](Driver& game) {
         game.Tap("btnConfirm");
         game.WaitFor("btnGet", 5);
     },
     [] { return codeSpent.load(); }, [] { return PlayerData::Get().diamond == 9; }},
};

// Whatever the moment of a kill after a claim, the next start finds the claim with its payment, or neither.
class KilledInFlight : public SmallEconomy, public testing::WithParamInterface<ClaimPath> {
protected:
    KilledInFlight()
    {
        WriteDailyMissions("  - {name: Daily.Population, type: 升级n次人口, reachCount: 2, liveness: 25, icon: "
                           "Sprites/Icon/develop}\n");
        content.Write("tables/Config/Signin/Signin.csv", "a\nb\n1,Diamond,5\n2,Diamond,2\n3,Diamond,4\n4,Diamond,8\n"
                                                         "5,Diamond,16\n6,Diamond,32\n7,Giant,28\n");
        content.Write("tables/Config/MealConfig.yaml", R"(mealConfig:
  - {type: Breakfast, startTime: 7, endTime: 9, mealIcon: Sprites/Scene/breakfast, titleDes: Meal.Breakfast,
     rewardConfig: [{rewardType: Iron, coe: "3"}]}
  - {type: Dinner, startTime: 17, endTime: 20, mealIcon: Sprites/Scene/dinner, titleDes: Meal.Dinner,
     rewardConfig: [{rewardType: Iron, coe: "100"}]}
)");
        WriteTable("Medicine", "id,name,icon,price,type,value\n1,Medicine.1,Sprites/Medicine/1,30,Earnings,2\n");
        FixtureMap map{.rows = 5, .columns = 4, .cells = {{"1-3", "grass1,diamond,7"}, {"2-2", "grass1,foodDouble"}}};
        content.Write("tables/Config/War/war1.txt", map.Text());

        server.Post("/api/redeem/use", [](const httplib::Request&, httplib::Response& response) {
            codeSpent = true;
            response.body = R"({"code":1,"data":{"redemption_package_name":"Spring",)"
                            R"("tools":[{"key":"diamonds","count":9}]}})";
        });
        loopback.emplace(server);
        options.server = loopback->Url("/api/");
        options.now = "2027-01-04T08:00:00";
        options.overrides.insert(options.overrides.end(), {"unlockAll=true", "unlockDMCondition=0"});
    }

    httplib::Server server;
    std::optional<LoopbackServer> loopback;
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

} // namespace
