#pragma once

struct SoundClip;

// One playing of a clip, shared by the voice that steers it and the service that runs it, so either may end first.
struct Playback {
    enum class State { Playing, Paused, Stopped, Finished };

    const SoundClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    State state = State::Playing;
    double elapsed = 0;

    bool IsOver() const { return state == State::Stopped || state == State::Finished; }
};
