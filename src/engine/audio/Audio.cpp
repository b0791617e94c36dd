/*
 * Keeps the list of playbacks and advances their time, with or without a device. Update lets the
 * device follow the list first, then ages the playbacks and drops those that are over.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Playback.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace {

struct AudioState {
    std::vector<std::shared_ptr<Playback>> playbacks;
    std::unique_ptr<AudioDevice> device;
    bool suspended = false;
};

} // namespace

bool Audio::OpenDevice()
{
    // A second call keeps the device already open.
    auto& device = Service<AudioState>().device;
    try {
        if (!device)
            device = std::make_unique<AudioDevice>();
    } catch (const std::runtime_error& error) {
        Log::Warning("No sound: {}", error.what());
    }
    return device != nullptr;
}

void Audio::Update(float realDelta)
{
    AudioState& audio = Service<AudioState>();
    if (audio.suspended)
        return;
    // Before the ageing below, so that even a clip shorter than this frame is started on the
    // device.
    if (audio.device)
        audio.device->Follow(audio.playbacks);
    for (const auto& playback : audio.playbacks) {
        // Paused playbacks do not age, and loops have no end to reach.
        if (playback->state != Playback::State::Playing || playback->loop)
            continue;
        playback->elapsed += realDelta;
        if (playback->elapsed >= playback->clip->duration)
            playback->state = Playback::State::Finished;
    }
    std::erase_if(audio.playbacks, [](const auto& playback) { return playback->IsOver(); });
}

void Audio::Suspend()
{
    AudioState& audio = Service<AudioState>();
    audio.suspended = true;
    if (audio.device)
        audio.device->PauseAll();
}

void Audio::Resume()
{
    Service<AudioState>().suspended = false;
    // No time passes, but the device follows again and resumes the channels that should sound.
    Update(0);
}

void Audio::Start(std::shared_ptr<Playback> playback)
{
    Service<AudioState>().playbacks.push_back(std::move(playback));
}
