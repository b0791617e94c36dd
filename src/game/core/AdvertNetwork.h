#pragma once

#include "engine/base/Event.h"
#include "game/core/Singleton.h"

#include <string>

// Stands where an advert network would. It contacts nobody: its one video is the game's own clip, UI_Advert.
class AdvertNetwork : public Singleton<AdvertNetwork> {
public:
    // It serves any application that has a key.
    void Start(const std::string& appKey);
    // Tests take it offline to see what the game does without adverts.
    void SetOnline(bool value);
    // The clip holds its place while the game is in the background.
    void SetPaused(bool value) { paused = value; }
    bool IsPaused() const { return paused; }

    // Not while one is showing.
    bool IsVideoReady() const { return started && online && !showing; }
    // Does nothing unless one is ready.
    void ShowVideo();

    // In the order in which they come. A video that is closed early neither ends nor rewards.
    Event<bool> onAvailabilityChanged;
    Event<> onVideoStarted, onVideoEnded, onRewarded, onVideoClosed;

private:
    void Change(bool& state, bool value);

    bool started = false, online = true, showing = false, paused = false;
};
