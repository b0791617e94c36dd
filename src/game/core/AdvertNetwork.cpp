/*
 * Raises the events of a video's life around the UI_Advert clip. Readiness depends on three flags,
 * so each write to one goes through Change, which announces only a real switch.
 */
#include "game/core/AdvertNetwork.h"

#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_Advert.h"

void AdvertNetwork::Start(const std::string& appKey)
{
    Change(started, !appKey.empty());
}

void AdvertNetwork::SetOnline(bool value)
{
    Change(online, value);
}

void AdvertNetwork::ShowVideo()
{
    if (!IsVideoReady())
        return;
    const Ref<UI_Advert> advert = UIMgr::Open<UI_Advert>();
    advert->onEnded.Set(this, [this] {
        onVideoEnded();
        onRewarded();
    });
    advert->onClosed.Set(this, [this] {
        // First, so that whoever hears of the close can ask for the next one.
        Change(showing, false);
        onVideoClosed();
    });
    Change(showing, true);
    onVideoStarted();
}

void AdvertNetwork::Change(bool& state, bool value)
{
    const bool wasReady = IsVideoReady();
    state = value;
    // Coming online during a video announces nothing, since `showing` still keeps readiness false.
    if (IsVideoReady() != wasReady)
        onAvailabilityChanged(!wasReady);
}
