#include "bake/sound/Mixdown.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Score.h"
#include "bake/sound/Synthesiser.h"

namespace {

// Leaves room for the music and a few effects to sound at once.
constexpr float HighestPeak = 0.7f;
constexpr float Silence = 0.001f;
// Keeps decaying feedback away from denormal numbers, which are very slow.
constexpr float Bias = 1e-12f;

// The stretch over which loudness is judged: a phrase of music, or the moment that an effect lasts.
double LoudnessWindow(const Score& score)
{
    return score.music ? 2 : 0.1;
}

Samples RenderTrack(const ScoreTrack& track)
{
    std::map<std::pair<int, size_t>, Samples> rendered;
    Samples samples;
    for (const ScoreNote& note : track.notes) {
        const auto [entry, isNew] = rendered.try_emplace({note.pitch, SampleCount(note.seconds)});
        if (isNew)
            entry->second = RenderNote(track.instrument, note.pitch, note.seconds);
        AddInto(samples, entry->second, SampleCount(note.start), note.strength);
    }
    return samples;
}

// Reverberation from damped echoes side by side, smeared by all-pass filters. `spread` makes two channels differ.
void AddRoom(Samples& samples, double amount, size_t spread)
{
    const double seconds = 0.5 + 3 * amount;
    samples.resize(samples.size() + SampleCount(seconds));

    // Bass stays dry: in a room it would boom on some notes and vanish on others.
    Samples sent = samples, wet(samples.size());
    SweptFilter bassCut;
    bassCut.Tune(300, 0.7);
    for (float& sample : sent)
        sample = static_cast<float>(bassCut.Step(sample + Bias).high);

    for (size_t delay : {1087, 1213, 1327, 1451, 1583, 1709, 1861, 1993}) {
        Samples line(delay + spread);
        const float feedback = std::pow(DecayFactor(seconds), line.size());
        float damped = 0;
        for (size_t i = 0, cursor = 0; i < sent.size(); ++i, cursor = cursor + 1 < line.size() ? cursor + 1 : 0) {
            damped = 0.6f * line[cursor] + 0.4f * damped;
            line[cursor] = sent[i] + damped * feedback + Bias;
            wet[i] += damped;
        }
    }
    for (size_t delay : {523, 359, 131}) {
        Samples line(delay + spread);
        for (size_t i = 0, cursor = 0; i < wet.size(); ++i, cursor = cursor + 1 < line.size() ? cursor + 1 : 0) {
            const float delayed = line[cursor];
            line[cursor] = wet[i] + 0.6f * delayed;
            wet[i] = delayed - 0.6f * line[cursor];
        }
    }
    AddInto(samples, wet, 0, amount / 5);
}

void RemoveRumble(Samples& samples)
{
    samples.resize(samples.size() + SampleCount(0.1));
    SweptFilter filter;
    filter.Tune(30, 0.7);
    for (float& sample : samples)
        sample = static_cast<float>(filter.Step(sample + Bias).high);
}

// What rings on past the end of a loop is heard over its beginning, so the join is like any other moment.
void WrapAround(Samples& samples, size_t length)
{
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void SetLevel(std::vector<Samples>& channels, const Score& score)
{
    double loudness = 0, peak = 0;
    for (const Samples& channel : channels) {
        loudness = std::max(loudness, Loudness(channel, LoudnessWindow(score)));
        peak = std::max<double>(peak, Peak(channel));
    }
    const float gain = peak > 1e-6 ? std::min(FromDecibels(score.level) / loudness, HighestPeak / peak) : 0;
    for (Samples& channel : channels)
        for (float& sample : channel)
            sample *= gain;
}

void TrimTail(std::vector<Samples>& channels)
{
    size_t length = 0;
    for (const Samples& channel : channels)
        for (size_t i = length; i < channel.size(); ++i)
            if (std::abs(channel[i]) > Silence)
                length = i + 1;
    const size_t fade = SampleCount(0.01);
    for (Samples& channel : channels) {
        channel.resize(length + fade);
        for (size_t i = 0; i < fade; ++i)
            channel[channel.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
}

} // namespace

std::vector<Samples> MixDown(const Score& score)
{
    std::vector<Samples> channels(score.music ? 2 : 1);
    for (const ScoreTrack& track : score.tracks) {
        // Levels are measured, not assumed, so changing an instrument does not upset the balance.
        const Samples samples = RenderTrack(track);
        const double loudness = Loudness(samples, LoudnessWindow(score));
        if (loudness == 0)
            continue;
        for (size_t side = 0; side < channels.size(); ++side) {
            const double share = std::sqrt(side == 0 ? 1 - track.pan : 1 + track.pan);
            AddInto(channels[side], samples, 0, share * FromDecibels(track.level) / loudness);
        }
    }
    for (size_t side = 0; side < channels.size(); ++side) {
        if (score.room > 0)
            AddRoom(channels[side], score.room, 37 * side);
        RemoveRumble(channels[side]);
        if (score.loopSeconds > 0)
            WrapAround(channels[side], SampleCount(score.loopSeconds));
    }
    SetLevel(channels, score);
    if (score.loopSeconds == 0)
        TrimTail(channels);
    return channels;
}
