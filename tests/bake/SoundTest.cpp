/*
 * Bakes sound recipes to WAV data in memory, decodes the samples, and measures pitch, loudness and
 * clicks in place of comparing whole files. SoundBaking writes a recipe to x.yaml in its own
 * temporary folder, where a test may first put an instruments.yaml beside it. The last test runs
 * the same measurements over the shipped sounds.
 */
#include "bake/sound/BakeSound.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <numbers>
#include <numeric>

namespace {

constexpr double Rate = 44100;

// The channels of a baked WAV file, from -1 to 1.
std::vector<std::vector<double>> Decode(const std::vector<uint8_t>& wav)
{
    // Byte 22 of the header holds the channel count. From byte 44 on come 16-bit samples with the
    // channels interleaved, so sample i belongs to channel i modulo the count.
    std::vector<std::vector<double>> channels(wav.at(22));
    for (size_t i = 0; 44 + 2 * i < wav.size(); ++i) {
        int16_t sample = 0;
        std::memcpy(&sample, &wav[44 + 2 * i], 2);
        channels[i % channels.size()].push_back(sample / 32768.0);
    }
    return channels;
}

// How strongly a frequency sounds between two times.
double Strength(const std::vector<double>& samples, double hertz, double from, double to)
{
    // Correlates the samples with a cosine and a sine, so the phase of the tone does not matter. A
    // steady sine of amplitude 1 scores about 0.5 at its own frequency.
    double real = 0, imaginary = 0;
    for (size_t i = from * Rate; i < to * Rate; ++i) {
        real += samples.at(i) * std::cos(2 * std::numbers::pi * hertz * i / Rate);
        imaginary += samples.at(i) * std::sin(2 * std::numbers::pi * hertz * i / Rate);
    }
    return std::hypot(real, imaginary) / ((to - from) * Rate);
}

// A click is a sudden bend in the waveform. The samples are read as a ring.
double BendAt(const std::vector<double>& samples, size_t i)
{
    const size_t size = samples.size();
    // The second difference is 0 on a straight line and large at a jump. For the last index the
    // right neighbour is sample 0, so the join of a loop is measured too.
    return std::abs(samples[(i + size - 1) % size] - 2 * samples[i % size] + samples[(i + 1) % size]);
}

class SoundBaking : public testing::Test {
protected:
    std::vector<uint8_t> Bake(std::string_view recipe)
    {
        folder.Write("x.yaml", recipe);
        return BakeSound(folder.Path() / "x.yaml");
    }

    TempFolder folder;
};

TEST_F(SoundBaking, EveryWaveIsInTune)
{
    for (const std::string wave : {"sine", "triangle", "saw", "square", "pluck"}) {
        const auto samples = Decode(Bake("play: {wave: " + wave + ", pitch: A5, step: 0.5}"))[0];
        // Over half a second, 4 Hz beside the note makes two whole cycles of difference, so a tone
        // that is in tune nearly cancels out there.
        for (double beside : {876, 884})
            EXPECT_GT(Strength(samples, 880, 0, 0.5), 4 * Strength(samples, beside, 0, 0.5)) << wave;
    }
}

TEST_F(SoundBaking, PatternsRepeatAndFollowTheChords)
{
    folder.Write("instruments.yaml", "pure: {wave: sine}");
    // At tempo 240 a beat lasts 0.25 s and a bar 1 s. The steps "1 - 3 ." play the chord's root,
    // hold it, play its third and rest. The one bar repeats over F#, hence 369.99 and 466.16 Hz in
    // the second half.
    const auto samples = Decode(Bake("tempo: 240\n"
                                     "tracks: {bass: {instrument: pure, pitch: A3}}\n"
                                     "order: [a]\n"
                                     "sections: {a: {chords: Am | F#, bass: 1 - 3 .}}"))[0];
    const struct {
        double start, hertz;
    } notes[] = {{0, 220}, {0.25, 220}, {0.5, 261.63}, {1, 369.99}, {1.5, 466.16}};
    for (const auto& note : notes)
        EXPECT_GT(Strength(samples, note.hertz, note.start + 0.05, note.start + 0.25), 0.05) << note.start;
    // The rest begins at 0.75 s; the window opens a tenth of a second later so that the note may
    // fade out.
    EXPECT_LT(Strength(samples, 261.63, 0.85, 1), 0.001);
}

TEST_F(SoundBaking, ANoteRingsOnAcrossTheJoinOfALoop)
{
    // The note lasts from 0.3 to 0.65 s, so its last 0.15 s must sound at the start of the 0.5 s
    // loop.
    const auto samples = Decode(Bake("{loop: 0.5, play: {wave: sine, pitch: C4, at: 0.3, step: 0.35}}"))[0];
    ASSERT_EQ(samples.size(), Rate / 2);
    EXPECT_GT(Strength(samples, 261.63, 0, 0.1), 0.05);
    EXPECT_LT(std::max(BendAt(samples, 0), BendAt(samples, samples.size() - 1)), 0.001);
}

TEST_F(SoundBaking, TheLoudestRecipeDoesNotClipAndBakesTheSameTwice)
{
    const char* recipe = "{level: 0, room: 1, play: [{wave: noise, gain: 20}, {wave: square, notes: C2+C3+C4}]}";
    const auto wav = Bake(recipe);
    EXPECT_THAT(Decode(wav)[0], testing::Each(testing::DoubleNear(0, 0.71)));
    // Noise has to be repeatable for two bakes to agree in each byte.
    EXPECT_TRUE(wav == Bake(recipe));
}

TEST_F(SoundBaking, MistakesAreReportedWithFileLineAndField)
{
    const std::string score = "tempo: 90\ntracks: {tune: {wave: sine}}\norder: [a]\nsections:\n  a:\n    ";
    const std::pair<std::string, std::string> cases[] = {
        {"level: -9", "x.yaml:1: play: is missing"},
        {"play:\n  - {wave: sine", "x.yaml:2: "},
        {"play:\n  - {wave: sine}\n  - {wave: sine, atack: 1}", "x.yaml:3: atack: unknown field"},
        {"play:\n  - {wave: sine, step: .nan}", "x.yaml:2: step: expected a number"},
        {"play:\n  - {wave: saw, lowpass: [900, 90000]}", "x.yaml:2: lowpass: expected a number"},
        {"play:\n  - {instrument: kazoo}", "x.yaml:2: instrument: there is no instrument 'kazoo'"},
        {"play:\n  - {wave: sine, notes: C4 H4}", "x.yaml:2: notes: 'H4' is not a note"},
        {"play:\n  - {wave: sine, notes: . .}", "makes no sound"},
        {score + "chords: C9", "x.yaml:6: chords: 'C9' is not a chord"},
        {score + "chords: C\n    tuba: C4", "x.yaml:7: tuba: there is no such track"},
        {score + "chords: C | G\n    tune: C4 - | D4", "x.yaml:7: tune: bar 2 has 1 steps"},
        {score + "chords: C | G | C\n    tune: C4 | D4", "x.yaml:7: tune: 2 bars do not fit"},
    };
    for (const auto& [recipe, message] : cases)
        EXPECT_THAT([&] { Bake(recipe); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));

    // The recipe uses only good, yet the fault in bad is reported: the instruments are checked as
    // a whole, and the message names their file, not the recipe.
    folder.Write("instruments.yaml", "good: {wave: sine}\nbad: {wave: wobble}");
    EXPECT_THAT([&] { Bake("play: {instrument: good}"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("instruments.yaml:2: wave: ")));
}

TEST(ShippedSounds, AreAudibleAndStartEndOrLoopWithoutAClick)
{
    int pieces = 0;
    for (const auto& entry : std::filesystem::directory_iterator(WARREN_CONTENT "/sound")) {
        if (entry.path().filename() == InstrumentsFileName)
            continue;
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        const auto channels = Decode(BakeSound(entry.path()));
        for (const auto& samples : channels) {
            const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
            EXPECT_GT(std::sqrt(energy / samples.size()), 0.02);
            EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.71);
            // Taken across the end and the start, so it covers the join of a loop as well as a
            // sound that breaks off or sets in abruptly.
            EXPECT_LT(BendAt(samples, samples.size() - 1), 0.01);
        }
        if (name.starts_with("bgm")) {
            EXPECT_GT(channels[0].size(), 30 * Rate);
            ++pieces;
        }
    }
    // The loop would pass on a folder without music, so the count makes sure that the long pieces
    // were there to be tested.
    EXPECT_EQ(pieces, 3);
}

} // namespace
