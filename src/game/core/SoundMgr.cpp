/*
 * Starts every sound through Play, which sets up a voice completely before it begins. Music and
 * the interface sound each reuse a single voice and can load their clip by path. Soldiers' sounds
 * and one-shots get theirs by name from AudibleEffect, which withholds it while the interface
 * sound is muted. Update moves the music's fade on and drops one-shots that have ended.
 */
#include "game/core/SoundMgr.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/core/AssetsManager.h"

#include <algorithm>

namespace {

const SoundClip* LoadClip(std::string_view name)
{
    std::string path(name);
    // The folder may stand anywhere in the path; only a path without it gets it put in front.
    if (!Contains(path, SoundMgr::SOUND_PATH))
        path.insert(0, SoundMgr::SOUND_PATH);
    const SoundClip* clip = SoundClip::Load(path);
    if (!clip)
        Log::Warning("Audio Clip id Null,path = {}", path);
    return clip;
}

void Play(Voice& voice, const SoundClip* clip, float volume, bool loop)
{
    voice.SetClip(clip);
    voice.SetVolume(volume);
    voice.SetLoop(loop);
    voice.Play();
}

} // namespace

void SoundMgr::PlaySound(std::string_view file_path, float volume, bool loop)
{
    // When loading fails, the voice keeps playing what it had.
    if (const SoundClip* clip = LoadClip(file_path))
        PlaySound(clip, volume, loop);
}

void SoundMgr::PlaySound(const SoundClip* audioClip, float volume, bool loop)
{
    Play(soundSource, audioClip, volume, loop);
}

void SoundMgr::PlayBGM(std::string_view file_path, float volume, bool loop)
{
    if (const SoundClip* clip = LoadClip(file_path))
        PlayBGM(clip, volume, loop);
}

void SoundMgr::PlayBGM(const SoundClip* audioClip, float volume, bool loop)
{
    Play(bgmSource, audioClip, volume, loop);
}

const SoundClip* SoundMgr::AudibleEffect(std::string_view soundName) const
{
    // The mute is read only as an effect starts; this check does not silence one that is already
    // playing.
    return isSoundMute() ? nullptr : AssetsManager::Instance().GetSound(soundName);
}

void SoundMgr::PlayTrackSound(SoldierGroupType track, std::string_view soundName)
{
    // The first use of a class creates its pair of voices.
    auto& voices = soldierSoundTracks[track];
    const auto free = std::ranges::find(voices, false, &Voice::IsPlaying);
    if (free == voices.end())
        return;
    if (const SoundClip* clip = AudibleEffect(soundName))
        Play(*free, clip, GlobalSoundVolume, false);
}

void SoundMgr::PlaySoundSingleTrack(std::string_view soundName)
{
    if (const SoundClip* clip = AudibleEffect(soundName))
        Play(singleAudioTrack.emplace_back(), clip, GlobalSoundVolume, false);
}

void SoundMgr::BGMFade(float startVolume, float endVolume, float fadeTime)
{
    fade = {Time::RealNow(), fadeTime, startVolume, endVolume};
    // Set at once, so that the old volume is not heard until the next Update.
    bgmSource.SetVolume(startVolume);
}

int SoundMgr::CountPlayingEffects() const
{
    // One-shots that have ended stay in the list until the next Update, so its size would count
    // too many.
    auto count = std::ranges::count_if(singleAudioTrack, &Voice::IsPlaying);
    for (const auto& [track, voices] : soldierSoundTracks)
        count += std::ranges::count_if(voices, &Voice::IsPlaying);
    return int(count);
}

void SoundMgr::Update()
{
    if (fade) {
        const float elapsed = float(Time::RealNow() - fade->began);
        // A duration of zero is over at once, which also keeps it out of the division below. A
        // fade from 1 to 0 over 2 seconds stands at 0.75 after half a second.
        const bool isOver = elapsed >= fade->duration;
        bgmSource.SetVolume(glm::mix(fade->startVolume, fade->endVolume, isOver ? 1 : elapsed / fade->duration));
        if (isOver)
            fade.reset();
    }
    std::erase_if(singleAudioTrack, [](const Voice& voice) { return !voice.IsPlaying(); });
}
