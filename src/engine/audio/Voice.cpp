/*
 * Steers sound through a Playback shared with the audio side. Play makes a new one and hands it to
 * Audio::Start, and the other methods write state and volume into it. Stop marks it before letting
 * go, so another holder still sees the end.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Playback.h"

#include <algorithm>

Voice& Voice::operator=(Voice&& other) noexcept
{
    if (this != &other) {
        Stop();
        clip = other.clip;
        volume = other.volume;
        loop = other.loop;
        mute = other.mute;
        // The move leaves other without a playback, so its destructor does not stop the sound
        // taken over here.
        playback = std::move(other.playback);
    }
    return *this;
}

Voice::~Voice()
{
    Stop();
}

void Voice::SetVolume(float value)
{
    // NaN fails the comparison and becomes 0, as negative values do.
    volume = value > 0 ? std::min(value, 1.0f) : 0;
    PassOnVolume();
}

void Voice::SetMute(bool value)
{
    mute = value;
    PassOnVolume();
}

void Voice::Play()
{
    Stop();
    if (!clip)
        return;
    playback = std::make_shared<Playback>(Playback{.clip = clip, .loop = loop});
    PassOnVolume();
    Audio::Start(playback);
}

void Voice::Stop()
{
    if (playback)
        playback->state = Playback::State::Stopped;
    playback.reset();
}

void Voice::Pause()
{
    if (IsPlaying())
        playback->state = Playback::State::Paused;
}

void Voice::Resume()
{
    if (playback && playback->state == Playback::State::Paused)
        playback->state = Playback::State::Playing;
}

bool Voice::IsPlaying() const
{
    return playback && playback->state == Playback::State::Playing;
}

void Voice::PassOnVolume()
{
    if (playback)
        playback->volume = mute ? 0 : volume;
}
