/*
 * Plays rewarded adverts in a running game and checks that the one who asked gets the right
 * answer, that the player's counts change only when they should and that the reports match.
 * Requests go through ADHelper, which uses AdvertNetwork for the video, and the driver then
 * watches it to the end or closes it early. The answers gather in results and the reports in
 * reports, which the tests compare at the end. Two tests work on the network more directly, for
 * the order of its events and for how often load requests are reported.
 */
#include "driver/Scenario.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/core/ADHelper.h"
#include "game/core/AdvertNetwork.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/data/PlayerData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_Message.h"
#include "game/ui/panels/UI_RewardPanel.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Adverts : public Scenario {
protected:
    void SetUp() override
    {
        Start();
        // A later report replaces an earlier one of the same name, so a test reads the fields of
        // the latest.
        Counter::OnComposed().Add(&listener, [this](std::string_view name, const Counter::Payload& fields) {
            reports[std::string(name)] = fields;
        });
    }

    ADHelper::Finish Note(const std::string& name)
    {
        // Each answer adds one entry, so a callback that runs twice or not at all shows in
        // results, as does the order.
        return [this, name](bool earned) { results.push_back(name + (earned ? " earned" : " lost")); };
    }
    // Opens a panel whose confirm button asks for an advert.
    void OfferAdvert()
    {
        UI_Message::Show("", [this](bool) {
            // The panel is looked up when the button is pressed, by which time Show has opened it.
            ADHelper::Request(AdPlacements::food, UIMgr::Find<UI_Message>()->btnConfirm, Note("food"));
        });
    }

    Object listener;
    std::vector<std::string> results;
    OrderedMap<std::string, Counter::Payload> reports;
};

TEST_F(Adverts, WatchingToTheEndRewardsOnceAndIsCounted)
{
    SoundMgr::Instance().PlayBGM("bgm1", 1, true);
    // With the game's time stopped, the advert's countdown must still run.
    Time::SetScale(0);
    OfferAdvert();
    driver->Tap("btnConfirm");
    EXPECT_FALSE(ADHelper::couldShowReward());
    EXPECT_FALSE(SoundMgr::Instance().Music().IsPlaying());

    driver->Wait(2.5);
    // The minute away does not count as watching: the countdown still stands at 3 after the 2.5
    // seconds watched before it.
    driver->Away(60);
    EXPECT_EQ(TextOf("tvCountdown"), Word("Advert.Countdown", 3));
    EXPECT_FALSE(IsPressable("UI_Message/btnClose"));
    driver->WatchAdvert();

    EXPECT_THAT(results, ElementsAre("food earned"));
    EXPECT_TRUE(UIMgr::Find<UI_Message>()->btnConfirm->IsInteractable());
    EXPECT_TRUE(SoundMgr::Instance().Music().IsPlaying());
    EXPECT_EQ(reports.at("brisko_game_show_end").at("result").Text(), "成功");
    // The count must already be saved when the game is killed, with no orderly exit to do it.
    driver->Kill();
    driver->Restart();
    EXPECT_EQ(PlayerData::Get().rewardAdCount, 1);
}

TEST_F(Adverts, ClosingEarlyEarnsNothingEvenAfterOneThatDid)
{
    // The first advert earns its reward so that the second would show it if that result were
    // carried over.
    ADHelper::showReward("first", Note("first"));
    driver->WatchAdvert();
    ADHelper::showReward("second", Note("second"));
    // The advert's close button has to work even while the reward panel has clicks ignored.
    UI_RewardPanel::IgnoreAllClick(true);
    // This stops just short of the end, so closing now still loses the reward.
    driver->Wait(4.8);
    driver->Tap("UI_Advert/btnClose");
    driver->Wait(1);

    EXPECT_THAT(results, ElementsAre("first earned", "second lost"));
    EXPECT_EQ(PlayerData::Get().rewardAdCount, 1);
    EXPECT_EQ(reports.at("brisko_game_show_end").at("result").Text(), "失败");
    EXPECT_EQ(reports.at("brisko_game_show_end").at("ad_position").Text(), "second");
}

TEST_F(Adverts, TheNetworkRaisesItsEventsInOrder)
{
    AdvertNetwork& network = AdvertNetwork::Instance();
    // Going offline before the handlers are added makes the later return the first change they
    // note, as "ready".
    network.SetOnline(false);
    network.onAvailabilityChanged.Add(&listener, [this](bool ready) { results.push_back(ready ? "ready" : "busy"); });
    network.onVideoStarted.Add(&listener, [this] { results.push_back("started"); });
    network.onVideoEnded.Add(&listener, [this] { results.push_back("ended"); });
    network.onRewarded.Add(&listener, [this] { results.push_back("rewarded"); });
    network.onVideoClosed.Add(&listener, [this] { results.push_back("closed"); });
    network.SetOnline(true);
    network.ShowVideo();
    driver->WatchAdvert();
    // Showing a video makes the network busy before the video starts, and it is ready again before
    // the close is announced.
    EXPECT_THAT(results, ElementsAre("ready", "busy", "started", "ended", "rewarded", "ready", "closed"));
    // The network alone does not count a reward; in the tests that go through ADHelper the count
    // rises.
    EXPECT_EQ(PlayerData::Get().rewardAdCount, 0);
}

TEST_F(Adverts, WithNoVideoThePlayerIsToldAndKeepsTheButton)
{
    AdvertNetwork::Instance().SetOnline(false);
    OfferAdvert();
    driver->Tap("btnConfirm");
    driver->Wait(1);
    EXPECT_EQ(TextOf("Tip"), Word("广告加载中"));
    EXPECT_TRUE(IsPressable("btnConfirm"));
    // Request turns the player away without calling back, whereas showReward below, called without
    // that check, answers "lost" at once.
    EXPECT_THAT(results, IsEmpty());

    ADHelper::showReward("unchecked", Note("unchecked"));
    EXPECT_THAT(results, ElementsAre("unchecked lost"));
}

// The player owns no giant here, so the popup also has none to name.
TEST_F(Adverts, AFreeOnePaysAfterItsPopupAndIsNotCountedAsWatched)
{
    PlayerData::Get().isAdFree = true;
    ADHelper::showReward("free", Note("free"));
    // The free advert is used up as soon as it is asked for, before its reward is paid.
    EXPECT_FALSE(PlayerData::Get().isAdFree);
    // The answer must fall between 0.8 and 1.2 seconds after the request, once the popup has had
    // its time.
    driver->Wait(0.8);
    EXPECT_THAT(results, IsEmpty());
    driver->Wait(0.4);
    EXPECT_THAT(results, ElementsAre("free earned"));
    EXPECT_EQ(PlayerData::Get().adFreeCount, 1);
    EXPECT_EQ(PlayerData::Get().rewardAdCount, 0);
    EXPECT_FALSE(reports.contains("brisko_game_show_end"));
}

TEST_F(Adverts, OverlappingRequestsAreEachAnsweredOnce)
{
    PlayerData::Get().isAdFree = true;
    // This request spends the free advert and waits for its popup, so the next one needs a real
    // video, and the third comes while that video is on and is lost.
    ADHelper::showReward("free", Note("free"));
    ADHelper::showReward("video", Note("video"));
    ADHelper::showReward("third", Note("third"));
    driver->WatchAdvert();
    EXPECT_THAT(results, testing::UnorderedElementsAre("third lost", "free earned", "video earned"));
}

TEST_F(Adverts, RequestsAreReportedTenTimesAndThenSkippedFive)
{
    const auto isReported = [this] {
        ADHelper::Instance().LoadReward();
        // Erasing tells whether a report came and also clears it, so the next call cannot count
        // the same one again.
        return reports.erase("brisko_game_request");
    };
    std::string pattern;
    // Seventeen rounds cover ten reported, five skipped and the first two of the next ten, which
    // shows that the cycle starts over.
    for (int i = 0; i < 17; ++i) {
        pattern += isReported() ? 'x' : '.';
        if (i == 0) {
            EXPECT_FALSE(isReported()) << "while the first is loading";
        }
        // Dropping the connection and restoring it ends the load under way, so that the next round
        // can ask again.
        AdvertNetwork::Instance().SetOnline(false);
        AdvertNetwork::Instance().SetOnline(true);
    }
    EXPECT_EQ(pattern, "xxxxxxxxxx.....xx");
}

} // namespace
