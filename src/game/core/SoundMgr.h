#pragma once

#include "engine/audio/Voice.h"
#include "game/core/MonoSingleton.h"

#include <array>
#include <map>

enum class SoldierGroupType;

// Plays all of the game's sound: the music, one interface sound at a time, two battle sounds for each class of
// soldier, and any number of one-shots.
class SoundMgr : public MonoSingleton<SoundMgr> {
public:
    static constexpr std::string_view SOUND_PATH = "Sound/";

    // Each takes the place of what its voice was playing. A path may leave out "Sound/".
    void PlaySound(std::string_view file_path, float volume = 1, bool loop = false);
    void PlaySound(const SoundClip* audioClip, float volume = 1, bool loop = false);
    void PlayBGM(std::string_view file_path, float volume, bool loop);
    void PlayBGM(const SoundClip* audioClip, float volume, bool loop);
    void PlayCardSound(std::string_view fileName) { PlaySound(fileName); }
    // These two play preloaded clips. A class whose voices are busy drops the sound.
    void PlayTrackSound(SoldierGroupType track, std::string_view soundName);
    void PlaySoundSingleTrack(std::string_view soundName);

    void SetBgmMute(bool isMute) { bgmSource.SetMute(isMute); }
    void SetSountMute(bool isMute) { soundSource.SetMute(isMute); }
    bool isBgmMute() const { return bgmSource.IsMuted(); }
    bool isSoundMute() const { return soundSource.IsMuted(); }
    bool isMute() const { return isBgmMute() && isSoundMute(); }
    void SetGlobalSoundVolume(float volume) { GlobalSoundVolume = volume; }

    // Stops the interface sound.
    void StopSound() { soundSource.Stop(); }
    // These two hold and release the music.
    void PauseSound() { bgmSource.Pause(); }
    void ResumeSound() { bgmSource.Resume(); }
    // Evenly, in real time. It takes the place of a fade under way.
    void BGMFade(float startVolume, float endVolume, float fadeTime);

    const Voice& Music() const { return bgmSource; }
    const Voice& InterfaceSound() const { return soundSource; }
    // Of the soldiers' voices and the one-shots.
    int CountPlayingEffects() const;

    // The volume of the soldiers' voices and the one-shots.
    float GlobalSoundVolume = 0.5f;

private:
    struct Fade {
        double began;
        float duration, startVolume, endVolume;
    };

    void Update() override;
    const SoundClip* AudibleEffect(std::string_view soundName) const;

    Voice bgmSource, soundSource;
    std::optional<Fade> fade;
    std::map<SoldierGroupType, std::array<Voice, 2>> soldierSoundTracks;
    std::vector<Voice> singleAudioTrack;
};
