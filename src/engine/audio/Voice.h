#pragma once

#include <memory>

struct Playback;
struct SoundClip;

// A slot that plays one clip at a time, in real time, and falls silent when it is destroyed. It behaves the same with
// and without a sound device. Changes are heard from the next Audio::Update.
class Voice {
public:
    Voice() = default;
    Voice(Voice&&) noexcept = default;
    Voice& operator=(Voice&& other) noexcept;
    ~Voice();

    // The clip and the loop flag count from the next Play.
    const SoundClip* Clip() const { return clip; }
    void SetClip(const SoundClip* value) { clip = value; }
    bool Loops() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    // From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    // A muted voice plays on unheard.
    bool IsMuted() const { return mute; }
    void SetMute(bool value);

    // Starts the clip from its beginning, in place of what was playing or paused. Without a clip it only stops.
    void Play();
    void Stop();
    void Pause();
    // Goes on from a pause; a voice that is not paused stays as it is.
    void Resume();
    // False while paused.
    bool IsPlaying() const;

private:
    void PassOnVolume();

    const SoundClip* clip = nullptr;
    float volume = 1;
    bool loop = false, mute = false;
    std::shared_ptr<Playback> playback;
};
