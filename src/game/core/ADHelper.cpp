/*
 * Decides for each reward request whether the player watches a video or is spared it, and tells
 * the caller how it ended. Control runs from Request or showReward into ShowReward, then either
 * through a popup or through ShowVideo and the network's events, and both ways meet in
 * RewardShowFinish. `video` and `canReward` belong to the one video on screen: ShowVideo sets
 * them, the events update them and the close event uses them up. Spared requests carry their own
 * copy instead, so they do not touch that state.
 */
#include "game/core/ADHelper.h"

#include "engine/ui/Button.h"
#include "game/cards/CardEffectManager.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/EffectType.h"
#include "game/core/AdvertNetwork.h"
#include "game/core/Counter.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/ui/TipManager.h"

namespace {

// LoadReward counts through a cycle of 16: counts 1 to 10 and 0 go through, 11 to 15 are skipped.
constexpr int reloadLimit = 10, reloadsSkipped = 5;
constexpr float luckyPopupSeconds = 1;

// The total grows even if the giant is not in giantStar; only the report needs its star.
void CountFreeAdvert()
{
    PlayerData& player = PlayerData::Get();
    ++player.adFreeCount;
    if (const int* star = CardData::Get().giantStar.Find(CardManager::adFreeGiantId))
        Counter::onEventV3("brisko_game_noads", {{"giant_level", *star},
                                                 {"accumulate_noads", player.adFreeCount},
                                                 {"accumulate_ads", player.rewardAdCount}});
}

void ShowFreeAdvertPopup(const std::string& giantId, Action closed)
{
    Utils::ShowLuckyPopups(Word("此次触发免广告"), giantId, luckyPopupSeconds, false, std::move(closed));
}

} // namespace

void ADHelper::Init()
{
    // Start comes last because it can make a video ready at once, and OnAvailabilityChanged must
    // be subscribed by then to hear of it.
    AdvertNetwork& network = AdvertNetwork::Instance();
    network.onAvailabilityChanged.Add(this, &ADHelper::OnAvailabilityChanged);
    network.onVideoStarted.Add(this, &ADHelper::RewardShowSuccess);
    network.onVideoEnded.Add(this, [this] { canReward = true; });
    network.onRewarded.Add(this, [this] { canReward = true; });
    // `video` is emptied before the callback runs, so a callback that starts another video fills a
    // fresh slot which is not wiped afterwards. `canReward` is passed by value for the same
    // reason. After an early close it is still false from ShowVideo.
    network.onVideoClosed.Add(this, [this] {
        RewardShowFinish(std::exchange(video, {}), canReward, false);
        SoundMgr::Instance().ResumeSound();
    });
    network.Start(GameSettings::Get().adAppKey);
}

void ADHelper::OnAvailabilityChanged(bool available)
{
    // Only the change to available ends a pending load. The close of each video can bring that
    // change too, as readiness returns then.
    if (!available)
        return;
    inLoadingAd = false;
    Counter::onEventV3("brisko_game_send", {{"ad_type", adType}, {"rit_id", rewardCodeId}, {"ad_code", 2000}});
}

bool ADHelper::Request(const AdPlacement& placement, Ref<Button> button, Finish adFinish)
{
    // Reported before the readiness check, so presses that find no video count as well. That check
    // also comes before ShowReward, so such a press does not use up isAdFree.
    Counter::AdButtonClick(placement.buttonPosition, placement.buttonType);
    if (!couldShowReward()) {
        TipManager::Instance().ShowNotification(Word("广告加载中"), TipManager::normalDuration);
        return false;
    }
    if (button)
        button->SetInteractable(false);
    // Captures by value, because the answer usually comes long after Request has returned. The
    // button is enabled first, so that `adFinish` has the last word on its state.
    const auto finish = [button, adFinish](bool earned) {
        if (button)
            button->SetInteractable(true);
        adFinish(earned);
    };
    showReward(std::string(placement.position), finish, std::string(placement.zumiPosition), placement.type);
    return true;
}

void ADHelper::showReward(std::string position, Finish adFinish, std::string zumiPosition, int zumiPositionType)
{
    if (zumiPosition.empty())
        zumiPosition = position;
    Instance().ShowReward({std::move(position), std::move(zumiPosition), zumiPositionType, std::move(adFinish)});
}

bool ADHelper::CouldShowReward() const
{
    return AdvertNetwork::Instance().IsVideoReady();
}

void ADHelper::ShowReward(Showing request)
{
    // Drawn and reported for every request, even one that isAdFree goes on to spare.
    const bool lucky = CardEffectManager::Instance().getADRandom();
    Counter::OnButtonEvent(request.zumiPosition, 1, lucky);

    // The exchange spends the flag as it reads it, so one flag spares one video. It takes
    // precedence over a lucky draw.
    if (std::exchange(PlayerData::Get().isAdFree, false)) {
        // What the free advert pays for is owed from now, so that no save holds the advert spent without it.
        GameManager::Save();
        // Named outright: during a draw the giant is owned before its bonus exists.
        ShowFreeAdvertPopup(std::string(CardManager::adFreeGiantId),
                            PendingGrant([request] { Instance().RewardShowFinish(request, true, true); }));
        CountFreeAdvert();
    } else if (lucky) {
        ShowFreeAdvertPopup(CardUtils::GetEffectGiantId(EffectType::FreeAdvert), PendingGrant([request] {
                                CountFreeAdvert();
                                Instance().RewardShowFinish(request, true, true);
                            }));
    } else {
        ShowVideo(std::move(request));
    }
}

void ADHelper::ShowVideo(Showing request)
{
    Counter::onEventV3("vell_ad_show", Counter::AdFields(request.zumiPosition, request.zumiPositionType));
    // Checked again because showReward can be called without going through Request.
    if (!CouldShowReward()) {
        RewardShowFinish(request, false, false);
        return;
    }
    // Both must be set before the network is called: it raises onVideoStarted inside ShowVideo,
    // and RewardShowSuccess reads `video` there.
    video = std::move(request);
    canReward = false;
    AdvertNetwork::Instance().ShowVideo();
}

void ADHelper::RewardShowSuccess()
{
    SoundMgr::Instance().PauseSound();
    Counter::onEvent("vell_ad_show", {{"ad_position", video.position}, {"channel", channel}, {"ad_type", "rv"}});
    Counter::onEventV3("brisko_game_show", Counter::AdFields(video.zumiPosition, video.zumiPositionType));
}

void ADHelper::RewardShowFinish(const Showing& request, bool couldReward, bool isAdFree)
{
    // Without a callback nothing is reported or counted, not even a video watched to its end.
    if (!request.onClose) {
        Log::Info("Quillet  广告回调失败: _onClose为空");
        return;
    }
    Guarded(request.position, [&] { request.onClose(couldReward); });
    // A spared video has no end to report and does not raise rewardAdCount; CountFreeAdvert keeps
    // its own total.
    if (isAdFree)
        return;

    Counter::onEvent(
        "vell_ad_show_end",
        {{"ad_position", request.position}, {"channel", channel}, {"result", couldReward}, {"ad_type", "rv"}});
    Counter::Payload fields = Counter::AdFields(request.zumiPosition, request.zumiPositionType);
    fields["result"] = couldReward ? "成功" : "失败";
    Counter::onEventV3("brisko_game_show_end", fields);

    if (couldReward) {
        // Counted after the callback and before the unlock check, and saved last, so that the save
        // follows all three.
        ++PlayerData::Get().rewardAdCount;
        EquipmentManager::Instance().CheckUnlockByType(UnLockType::playVideoTimes);
        GameManager::Save();
    }
}

void ADHelper::LoadReward()
{
    // While a load is pending the call does not even advance the count.
    if (inLoadingAd)
        return;
    reloadCount = reloadCount < reloadLimit + reloadsSkipped ? reloadCount + 1 : 0;
    if (reloadCount > reloadLimit)
        return;
    Log::Info("广告: 开始加载广告: ID: {}", rewardCodeId);
    inLoadingAd = true;
    Counter::onEventV3("brisko_game_request", {{"ad_type", adType}, {"rit_id", rewardCodeId}});
}
