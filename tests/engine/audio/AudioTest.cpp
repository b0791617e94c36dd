/*
 * The tests play a steady tone and check two things: how long a Voice lasts in the time given to
 * Audio::Update, and what level SDL's disk driver writes to a file. The fixture writes the clip
 * into a temporary folder, points Resources at it and loads it into its voice before a test opens
 * a device. Timing tests count steps until the voice falls silent, while level tests poll the end
 * of the driver's output file until the expected sample appears.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Voice.h"
#include "engine/base/Resources.h"
#include "engine/base/Service.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

namespace {

constexpr int16_t Level = 8000;

// Half a second of one unchanging sample, so that the device's output tells the volume.
std::string SteadyWav()
{
    // Copies the number's memory as it lies, so the header is right only on a little-endian
    // machine, as RIFF requires.
    const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    // The 22050 mono samples of 2 bytes make 44100 bytes of data, which at 88200 bytes a second
    // last 0.5 s. The RIFF size adds the 36 header bytes that follow the size field itself.
    std::string wav = "RIFF" + bytes(36 + 44100) + "WAVEfmt " + bytes(16) + bytes(int16_t{1}) + bytes(int16_t{1}) +
                      bytes(44100) + bytes(88200) + bytes(int16_t{2}) + bytes(int16_t{16}) + "data" + bytes(44100);
    for (int i = 0; i < 22050; ++i)
        wav += bytes(Level);
    return wav;
}

class AudioTest : public testing::Test {
protected:
    AudioTest()
    {
        folder.Write("Sound/hum.wav", SteadyWav());
        Resources::SetFolder(folder.Path());
        voice.SetClip(SoundClip::Load("Sound/hum"));
    }

    ~AudioTest() override
    {
        // The environment belongs to the whole process, so a driver left set here would carry over
        // into later tests.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    bool OpenDevice(const char* driver)
    {
        // SDL reads these variables when audio is opened, so they must be set before
        // Audio::OpenDevice.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (folder.Path() / "output.raw").c_str(), 1);
        return Audio::OpenDevice();
    }

    // Waits until the latest sample that the disk driver wrote has this value.
    bool OutputBecomes(int expected)
    {
        for (int attempt = 0; attempt < 2000; ++attempt) {
            // An update of zero seconds lets changes reach the device without using up any of the
            // clip's time.
            Audio::Update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string output = folder.Read("output.raw");
            int16_t latest = -1;
            // The file may be read in the middle of a write, so the offset is rounded down to a
            // whole sample: 7 bytes give offset 4. With less than one sample, latest stays -1, a
            // value that no test expects.
            if (output.size() >= 2)
                std::memcpy(&latest, &output[output.size() / 2 * 2 - 2], 2);
            if (latest == expected)
                return true;
        }
        return false;
    }

    // Counts eighths of a second, up to 100.
    int StepsUntilSilent()
    {
        int steps = 0;
        // The cap ends the count for a looping voice, which would otherwise keep this loop running
        // for ever.
        for (; voice.IsPlaying() && steps < 100; ++steps)
            Audio::Update(0.125f);
        return steps;
    }

    // Declared first and so destroyed last, after the voice, the services and the log.
    TempFolder folder;
    Voice voice; // outlives the services, as a voice in a scene may
    ServiceScope scope;
    LogCapture log;
};

TEST_F(AudioTest, ClipsAreCachedAndBadOnesAreNull)
{
    ASSERT_NE(voice.Clip(), nullptr);
    EXPECT_EQ(voice.Clip()->name, "hum");
    EXPECT_EQ(voice.Clip()->duration, 0.5f);
    EXPECT_EQ(SoundClip::Load("Sound/hum"), voice.Clip());
    EXPECT_EQ(SoundClip::Load("Sound/none"), nullptr);
    folder.Write("Sound/broken.wav", "RIFF");
    EXPECT_EQ(SoundClip::Load("Sound/broken"), nullptr);
    // Exactly one error is expected, so the absent clip above must give null without logging one.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.wav")));
}

TEST_F(AudioTest, VoicesKeepTheSameTimeWithAndWithoutADevice)
{
    for (const bool device : {false, true}) {
        ASSERT_EQ(OpenDevice(device ? "dummy" : "no such driver"), device);
        EXPECT_EQ(log.TakeWarnings().size(), device ? 0u : 1u);

        voice.SetLoop(false);
        voice.Play();
        Audio::Update(0.25f);
        voice.SetMute(true);
        // Playing again starts from the beginning, muted or not: the full 0.5 s takes 4 steps,
        // where going on from 0.25 s would take 2.
        voice.Play();
        EXPECT_EQ(StepsUntilSilent(), 4);
        // Resume does not revive a clip that has run to its end.
        voice.Resume();
        EXPECT_FALSE(voice.IsPlaying());

        voice.Play();
        Audio::Update(0.125f);
        voice.Pause();
        EXPECT_FALSE(voice.IsPlaying());
        // Neither the 9 s while paused nor the 9 s while suspended count. Only 0.125 s has been
        // played, so 0.375 s or 3 steps remain.
        Audio::Update(9);
        voice.Resume();
        Audio::Suspend();
        Audio::Update(9);
        Audio::Resume();
        EXPECT_EQ(StepsUntilSilent(), 3);

        voice.SetLoop(true);
        voice.Play();
        EXPECT_EQ(StepsUntilSilent(), 100);
    }
}

TEST_F(AudioTest, TheDeviceFollowsAVoice)
{
    ASSERT_TRUE(OpenDevice("disk"));
    voice.SetLoop(true);
    voice.Play();
    ASSERT_TRUE(OutputBecomes(Level));
    voice.SetMute(true);
    // Changed while muted, the volume must not be heard until the mute is lifted, and then at once
    // as 4000.
    voice.SetVolume(0.5f);
    ASSERT_TRUE(OutputBecomes(0));
    voice.SetMute(false);
    ASSERT_TRUE(OutputBecomes(Level / 2));
    Audio::Suspend();
    ASSERT_TRUE(OutputBecomes(0));
    Audio::Resume();
    ASSERT_TRUE(OutputBecomes(Level / 2));
    voice.Pause();
    ASSERT_TRUE(OutputBecomes(0));
    voice.Resume();
    ASSERT_TRUE(OutputBecomes(Level / 2));
    voice = Voice();
    ASSERT_TRUE(OutputBecomes(0));
}

TEST_F(AudioTest, ManyVoicesAreMixedSurviveMovingAndEndWithTheirOwner)
{
    ASSERT_TRUE(OpenDevice("disk"));
    std::vector<Voice> voices;
    for (int i = 0; i < 20; ++i) {
        Voice& added = voices.emplace_back();
        added.SetClip(voice.Clip());
        added.SetLoop(true);
        added.SetVolume(0.125f);
        added.Play();
    }
    // Twenty voices at an eighth of 8000 add up to 20000, which still fits a 16-bit sample.
    ASSERT_TRUE(OutputBecomes(20 * Level / 8));
    // Erasing the front moves the last three voices down over ones that are playing. Those three
    // must go on sounding, at 3000 together.
    voices.erase(voices.begin(), voices.begin() + 17);
    ASSERT_TRUE(OutputBecomes(3 * Level / 8));
    voices.clear();
    ASSERT_TRUE(OutputBecomes(0));
}

} // namespace
