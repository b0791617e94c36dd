/*
 * Plays the game's playbacks on SDL_mixer channels. A playback's index in `channels` is its mixer
 * channel number, so both must grow together. Follow starts what is new and then steers the
 * occupied channels, including those whose playback has already left the caller's list.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Playback.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace {

// The rate at which sounds are baked, so that loading them needs no resampling.
constexpr int Frequency = 44100;
// About 23 ms of sound at 44100 frames a second.
constexpr int BufferFrames = 1024;
// Cutting a sound off at full level would click.
constexpr int StopFadeMilliseconds = 60;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64.
void SetChannelVolume(int channel, float volume)
{
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

} // namespace

AudioDevice::AudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
        // Copied before SDL is called again, which could change the message. The destructor does
        // not run when a constructor throws, so the subsystem is closed here.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
}

AudioDevice::~AudioDevice()
{
    // Chunks must be freed while the mixer is still open.
    for (const auto& [clip, chunk] : samples)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Follow(const std::vector<std::shared_ptr<Playback>>& playbacks)
{
    for (const auto& playback : playbacks)
        if (playback->state == Playback::State::Playing && std::ranges::count(channels, playback) == 0)
            Start(playback);
    for (size_t channel = 0; channel < channels.size(); ++channel)
        if (channels[channel])
            Steer(static_cast<int>(channel));
}

void AudioDevice::PauseAll()
{
    Mix_Pause(-1);
}

void AudioDevice::Start(const std::shared_ptr<Playback>& playback)
{
    Mix_Chunk* chunk = SamplesOf(*playback->clip);
    if (!chunk)
        return;
    // Takes the first free channel. With three channels all busy this gives 3, so a fourth is
    // added to both the vector and the mixer.
    const int channel = static_cast<int>(std::ranges::find(channels, nullptr) - channels.begin());
    if (channel == std::ssize(channels)) {
        channels.emplace_back();
        Mix_AllocateChannels(channel + 1);
    }
    channels[channel] = playback;
    // Set before playing, so the first samples are not heard at the volume of the channel's last
    // user.
    SetChannelVolume(channel, playback->volume);
    Mix_PlayChannel(channel, chunk, playback->loop ? -1 : 0);
}

void AudioDevice::Steer(int channel)
{
    const Playback& playback = *channels[channel];
    // The device's clock is not the game's: a playback that has finished keeps its channel until it has rung out.
    if (playback.IsOver() && !Mix_Playing(channel)) {
        channels[channel].reset();
    } else if (playback.state == Playback::State::Stopped) {
        // A paused channel does not advance its fade and would never end, so it is halted
        // outright. A fade already under way is left alone.
        if (Mix_Paused(channel))
            Mix_HaltChannel(channel);
        else if (Mix_FadingChannel(channel) != MIX_FADING_OUT && Mix_FadeOutChannel(channel, StopFadeMilliseconds) == 0)
            Mix_HaltChannel(channel); // the mixer does not fade a muted channel
    } else {
        SetChannelVolume(channel, playback.volume);
        if (playback.state == Playback::State::Paused)
            Mix_Pause(channel);
        else if (Mix_Paused(channel))
            Mix_Resume(channel);
    }
}

Mix_Chunk* AudioDevice::SamplesOf(const SoundClip& clip)
{
    // A failed load stays in the map as null, so it is logged once and not tried again.
    const auto [entry, isNew] = samples.try_emplace(&clip, nullptr);
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.file.c_str());
        if (!entry->second)
            Log::Error("{}: {}", clip.file.string(), Mix_GetError());
    }
    return entry->second;
}
