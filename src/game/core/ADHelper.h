#pragma once

#include "game/core/AdPlacement.h"
#include "game/core/Singleton.h"

#include <functional>
#include <string>

class Button;

// The one way to a reward for watching an advert. A giant may spare the player the video.
class ADHelper : public Singleton<ADHelper> {
public:
    // Told exactly once whether the reward is earned. Whoever asked may be gone by then, so capture a Ref, not `this`.
    using Finish = std::function<void(bool earned)>;

    // For analytics.
    static constexpr std::string_view rewardCodeId = "DefaultRewardedVideo", channel = "zorp", adType = "奖励视频";

    // All that pressing an advert button does. It reports the press; with no video ready it says so in a toast and
    // answers false, and `adFinish` is not called. Otherwise `button`, if any, is disabled until just before
    // `adFinish`.
    static bool Request(const AdPlacement& placement, Ref<Button> button, Finish adFinish);

    static bool couldShowReward() { return Instance().CouldShowReward(); }
    // When no video can start, such as during another, `adFinish` is told false at once.
    static void showReward(std::string position, Finish adFinish, std::string zumiPosition = {},
                           int zumiPositionType = 0);

    bool CouldShowReward() const;
    // For the return to the foreground. It only keeps count: the network loads its videos by itself.
    void LoadReward();

private:
    struct Showing {
        std::string position, zumiPosition;
        int zumiPositionType = 0;
        Finish onClose;
    };

    void Init() override;
    void OnAvailabilityChanged(bool available);

    void ShowReward(Showing request);
    void ShowVideo(Showing request);
    void RewardShowSuccess();
    void RewardShowFinish(const Showing& request, bool couldReward, bool isAdFree);

    // The request whose video is on screen. Those that are spared it travel with their popups.
    Showing video;
    bool canReward = false;
    int reloadCount = 0;
    bool inLoadingAd = false;
};
