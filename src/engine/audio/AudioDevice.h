#pragma once

#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;
struct Playback;
struct SoundClip;

// The open sound device, whose mixer channels follow the playbacks.
class AudioDevice {
public:
    // Throws std::runtime_error when there is none.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts the playbacks that are new, and brings the others' channels up to date.
    void Follow(const std::vector<std::shared_ptr<Playback>>& playbacks);
    // Until the next Follow.
    void PauseAll();

private:
    void Start(const std::shared_ptr<Playback>& playback);
    void Steer(int channel);
    Mix_Chunk* SamplesOf(const SoundClip& clip);

    std::vector<std::shared_ptr<Playback>> channels; // null where free
    std::map<const SoundClip*, Mix_Chunk*> samples;
};
