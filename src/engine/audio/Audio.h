#pragma once

#include <memory>

struct Playback;

// Runs the voices. They keep time by Update alone and the device only follows, so a game without one plays out the
// same, frame for frame.
class Audio {
public:
    // For the windowed program. When there is no device it logs one line and returns false, and the game is silent.
    static bool OpenDevice();
    // Once a frame, best after the game's updates, so that what they started is heard at once.
    static void Update(float realDelta);

    // For the time in the background: every voice holds its place, and still counts as playing.
    static void Suspend();
    static void Resume();

private:
    friend class Voice;
    static void Start(std::shared_ptr<Playback> playback);
};
