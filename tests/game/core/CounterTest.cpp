/*
 * Checks two things that a running game sends out: analytics events, caught as text when they are
 * composed, and the reminder that a pause may schedule, recognised by its log line. Both tests set
 * the player's values directly and then call the static functions that read them.
 */
#include "game/core/Counter.h"

#include "driver/Scenario.h"
#include "game/core/LocalPush.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"

namespace {

using Analytics = Scenario;

TEST_F(Analytics, ComposesEventsAndKeepsTheHeaderCurrent)
{
    Start();
    const Object listener;
    std::vector<std::string> events;
    Counter::OnComposed().Add(&listener, [&](std::string_view name, const Counter::Payload& fields) {
        events.push_back(std::string(name) + Counter::toJson(&fields));
    });
    // Changed only after the start, so the header and the event below must read the present values
    // and not those from loading.
    PlayerData::Get().rewardAdCount = 3;
    PlayerData::Get().diamond = 40;

    Counter::sendPageShow("UI_Message");
    Counter::sendPageShow("UI_Main");
    Counter::OnSystemUnlock("war", "");
    Counter::onMapResult(false, 12, "wolf", "2");
    Counter::OnDiamondChange(5, false, "draw");
    // Five calls give four events, as the page UI_Message is not reported. An empty unlock name is
    // filled with the type, and a spent amount has addorreduce 0.
    EXPECT_THAT(events, testing::ElementsAre(R"(page_show{"page_type":"UI_Main"})",
                                             R"(brisko_game_unlock{"unlocktype":"war","unlockname":"war"})",
                                             testing::StartsWith("brisko_game_maplose"),
                                             testing::HasSubstr(R"("addorreduce":0,"mchange":5,"moneyleft":40)")));
    EXPECT_EQ(Counter::customHeader().at("accuAds").Text(), "3");
    EXPECT_EQ(Counter::customHeader().at("rigtime").Text(), "2027-01-04");

    driver->Wait(3);
    driver->Quit();
    EXPECT_THAT(events, testing::Contains(testing::StartsWith(R"(brisko_game_logout{"onlinetime":)")));
}

TEST_F(Analytics, RemindsOfARevolutionThatIsNeitherAtHandNorBetterSkipped)
{
    Start();
    const Config& config = Config::Get();
    // The shortest wait that earns a reminder is offlineMinTime itself. Past offlineLimitTime a
    // reminder comes only once the skips are used up, here with skipsUsed at TechnologyCDLimit.
    const struct {
        int wait, skipsUsed, reminders;
    } cases[] = {{config.offlineMinTime - 1, 0, 0},
                 {config.offlineMinTime, 0, 1},
                 {config.offlineLimitTime + 1, config.TechnologyCDLimit - 1, 0},
                 {config.offlineLimitTime + 1, config.TechnologyCDLimit, 1}};
    for (const auto& [wait, skipsUsed, reminders] : cases) {
        int heard = 0;
        // A new listener and count for each case, so reminders of earlier cases are not counted
        // again.
        const LogListener listener([&](LogLevel, std::string_view line) { heard += line.starts_with("通知发送在"); });
        GameManager::Instance().pushTime = wait;
        PlayerData::Get().revolutionCDCount = skipsUsed;
        LocalPush::OnApplicationPause(true);
        LocalPush::OnApplicationPause(false);
        EXPECT_EQ(heard, reminders) << wait << " s, " << skipsUsed << " skips";
    }
}

} // namespace
